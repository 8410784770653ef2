/*
 * Parses the permission catalogue JSON, either a bare array or an object with a "permissions"
 * array. One pass fills the entries and the lookup tables: known keys, each key's position, and
 * per-role sets of granted and always-on keys. Legacy entries stay in entries_ and keys_ but are
 * left out of visible_, grants_ and core_. builtin() parses the embedded text on first use and
 * returns that same catalogue afterwards.
 */
#include "common/permissions.h"

#include <nlohmann/json.hpp>

#include "common/crypto.h"

namespace velmora {

namespace embedded {
extern const std::string_view permission_catalogue;
}

bool is_role(std::string_view role) {
  for (auto r : kRoles)
    if (role == r) return true;
  return false;
}

namespace {

std::set<std::string> strings_of(const nlohmann::json& e, const char* field) {
  std::set<std::string> out;
  // A missing or non-array field gives an empty set; an element that is not a string throws from
  // get.
  if (e.contains(field) && e[field].is_array())
    for (const auto& v : e[field]) out.insert(v.get<std::string>());
  return out;
}

std::string label_of(const nlohmann::json& e, const char* lang) {
  if (!e.contains("label")) return e.at("key").get<std::string>();
  const auto& l = e["label"];
  // The label falls back to the key when the label is absent, is not an object, or lacks that
  // language.
  return l.is_object() ? l.value(lang, e.at("key").get<std::string>()) : e.at("key").get<std::string>();
}

}  // namespace

PermissionCatalogue PermissionCatalogue::parse(std::string_view text) {
  auto doc = nlohmann::json::parse(text);
  const auto& list = doc.is_array() ? doc : doc.at("permissions");
  PermissionCatalogue c;
  for (const auto& e : list) {
    PermissionEntry p;
    p.key = e.at("key").get<std::string>();
    p.group = e.value("group", "");
    p.tier = e.value("tier", "configurable");
    p.defaults = strings_of(e, "defaults");
    p.core = strings_of(e, "core");
    if (e.contains("limits") && e["limits"].is_array())
      for (const auto& l : e["limits"]) p.limits.push_back(l.get<std::string>());
    p.approval = e.value("approval", false);
    p.pos = e.value("pos", false);
    p.is_protected = e.value("protected", false);
    p.label_en = label_of(e, "en");
    p.label_ar = label_of(e, "ar");
    c.keys_.insert(p.key);
    // The index is taken before push_back, so it is the entry's position in entries_; a repeated
    // key leaves index_ pointing at its last occurrence.
    c.index_[p.key] = c.entries_.size();
    if (!p.legacy()) {
      c.visible_.insert(p.key);
      for (const auto& role : p.defaults) c.grants_[role].insert(p.key);
      for (const auto& role : p.core) {
        c.grants_[role].insert(p.key);
        c.core_[role].insert(p.key);
      }
    }
    c.entries_.push_back(std::move(p));
  }
  if (doc.is_object() && doc.contains("version") && doc["version"].is_string())
    c.version_ = doc["version"].get<std::string>();
  else
    c.version_ = crypto::hex(crypto::sha256(text)).substr(0, 12);
  return c;
}

const PermissionCatalogue& PermissionCatalogue::builtin() {
  static const PermissionCatalogue c = parse(embedded::permission_catalogue);
  return c;
}

const std::set<std::string>& PermissionCatalogue::grants(std::string_view role) const {
  // An unknown role gets a reference to a static empty set, which stays valid after the call
  // returns.
  static const std::set<std::string> none;
  auto it = grants_.find(role);
  return it == grants_.end() ? none : it->second;
}

const std::set<std::string>& PermissionCatalogue::core_of(std::string_view role) const {
  static const std::set<std::string> none;
  auto it = core_.find(role);
  return it == core_.end() ? none : it->second;
}

const PermissionEntry* PermissionCatalogue::entry(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace velmora
