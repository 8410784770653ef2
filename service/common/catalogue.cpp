/*
 * Turns the JSON contract text into Operations and a route index, then matches a request's method
 * and path against it. parse reads each operation, fills in parameter types, rejects duplicate
 * method-and-path keys and calls index. index groups routes by method and segment count and gives
 * each route a bitmask of its fixed segments. match cuts the request path the way split_path cuts
 * catalogue paths, checks each parameter by type with valid_param, and prefers the route whose
 * fixed segments come earliest.
 */
#include "common/catalogue.h"

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace velmora {

namespace embedded {
extern const std::string_view api_catalogue;
}

namespace {

// Drops one leading slash and keeps empty segments: "/orgs/{orgId}" gives ["orgs","{orgId}"],
// "/orgs/" gives ["orgs",""], and "" or "/" give [""], so the result always has a first element.
std::vector<std::string> split_path(std::string_view path) {
  std::vector<std::string> out;
  std::size_t i = 0;
  if (!path.empty() && path[0] == '/') i = 1;
  while (i <= path.size()) {
    auto j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    out.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

// "{}" has size 2 and is treated as fixed text.
bool is_param(const std::string& seg) { return seg.size() > 2 && seg.front() == '{' && seg.back() == '}'; }

bool valid_date(std::string_view v) {
  // Shape and digits are checked first, so the stoi calls below only ever see digits.
  if (v.size() != 10 || v[4] != '-' || v[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (v[i] < '0' || v[i] > '9') return false;
  int y = std::stoi(std::string(v.substr(0, 4))), m = std::stoi(std::string(v.substr(5, 2))),
      d = std::stoi(std::string(v.substr(8, 2)));
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12 || d < 1) return false;
  // Gregorian rule: 2024-02-29 and 2000-02-29 pass, while 1900-02-29 fails because 1900 is
  // divisible by 100 but not by 400.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

bool valid_param(ParamType type, std::string_view v) {
  switch (type) {
    case ParamType::Date: return valid_date(v);
    case ParamType::Kind:
      // Lower-case ASCII letters and underscore, 1 to 40 characters.
      if (v.empty() || v.size() > 40) return false;
      for (char c : v)
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
      return true;
    case ParamType::Id:
      // ASCII letters, digits, '-' and '_', 1 to 128 characters; '/', '.', spaces and percent
      // escapes all fail.
      if (v.empty() || v.size() > 128) return false;
      for (char c : v)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
          return false;
      return true;
  }
  // Reached only for a value outside the enum.
  return false;
}

Catalogue Catalogue::parse(std::string_view text) {
  // nlohmann throws on malformed text and on a missing "operations", "method", "path" or parameter
  // "name".
  auto doc = nlohmann::json::parse(text);
  Catalogue c;
  c.prefix_ = doc.value("prefix", "");
  std::set<std::string> seen;
  for (const auto& o : doc.at("operations")) {
    Operation op;
    op.method = o.at("method").get<std::string>();
    op.path = o.at("path").get<std::string>();
    op.query = o.value("query", false);
    auto body = o.value("body", "none");
    // Any body value other than "json" or "form" is read as no body.
    op.body = body == "json" ? BodyKind::Json : body == "form" ? BodyKind::Form : BodyKind::None;
    op.area = o.value("area", "");
    op.section = o.value("section", "");
    op.stream = o.value("stream", false);
    op.is_public = o.value("public", false);
    op.segments = split_path(op.path);
    if (o.contains("params"))
      for (const auto& p : o["params"]) {
        auto t = p.value("type", "id");
        op.param_types[p.at("name").get<std::string>()] =
            t == "date" ? ParamType::Date : t == "kind" ? ParamType::Kind : ParamType::Id;
      }
    // Path parameters not listed under "params" default to Id.
    for (const auto& s : op.segments)
      if (is_param(s) && !op.param_types.count(s.substr(1, s.size() - 2)))
        op.param_types[s.substr(1, s.size() - 2)] = ParamType::Id;
    // Keys compare the path text, so "GET /a/{x}" and "GET /a/{y}" count as different keys even
    // though they match the same requests.
    if (!seen.insert(op.key()).second) throw std::runtime_error("duplicate operation " + op.key());
    c.ops_.push_back(std::move(op));
  }
  c.index();
  return c;
}

const Catalogue& Catalogue::builtin() {
  // Parsed once, on the first call, with thread-safe initialisation of the static; a parse error
  // surfaces from that first call.
  static const Catalogue c = parse(embedded::api_catalogue);
  return c;
}

const Operation* Catalogue::find(std::string_view key) const {
  // Linear scan comparing "METHOD path" keys.
  for (const auto& op : ops_)
    if (op.key() == key) return &op;
  return nullptr;
}

std::size_t Catalogue::resource_count() const {
  std::set<std::string> first;
  // Counts distinct first segments, so "/branches" and "/branches/{branchId}" count once.
  for (const auto& op : ops_) first.insert(op.segments.front());
  return first.size();
}

void Catalogue::index() {
  routes_.clear();
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    const auto& op = ops_[i];
    // literal has 64 bits, one per segment at bit 63 - s, and match holds at most 64 segment
    // views.
    if (op.segments.size() > 63) throw std::runtime_error("path too deep: " + op.key());
    Route r;
    r.op = i;
    for (std::size_t s = 0; s < op.segments.size(); ++s) {
      const auto& seg = op.segments[s];
      if (is_param(seg)) {
        r.params.emplace_back(op.param_types.at(seg.substr(1, seg.size() - 2)));
      } else {
        r.params.emplace_back(std::nullopt);
        // "/orgs/templates" sets bits 63 and 62, while "/orgs/{orgId}" sets only bit 63, so the
        // first compares greater.
        r.literal |= std::uint64_t{1} << (63 - s);
      }
    }
    auto& by_count = routes_[op.method];
    // Grown so that index segments.size() exists; segment counts without routes stay as empty
    // vectors.
    if (by_count.size() <= op.segments.size()) by_count.resize(op.segments.size() + 1);
    by_count[op.segments.size()].push_back(std::move(r));
  }
}

std::optional<Match> Catalogue::match(std::string_view method, std::string_view path) const {
  // routes_ compares with std::less<>, so the string_view method is looked up without building a
  // string.
  auto by_method = routes_.find(method);
  if (by_method == routes_.end()) return std::nullopt;
  // The segments as views into the path, as split_path would cut them.
  std::string_view segs[64];
  std::size_t count = 0;
  std::size_t i = !path.empty() && path[0] == '/' ? 1 : 0;
  while (i <= path.size()) {
    // More than 64 segments can match no route, since index keeps routes to at most 63.
    if (count == 64) return std::nullopt;
    auto j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    segs[count++] = path.substr(i, j - i);
    i = j + 1;
  }
  // A path longer than every route of this method has no bucket.
  if (count >= by_method->second.size()) return std::nullopt;
  const Route* best = nullptr;
  for (const auto& r : by_method->second[count]) {
    // A fixed segment beats a parameter at the first place they differ:
    // /orgs/templates is not /orgs/{orgId}.
    if (best && r.literal <= best->literal) continue;
    const auto& op = ops_[r.op];
    bool ok = true;
    for (std::size_t s = 0; s < count && ok; ++s)
      ok = r.params[s] ? valid_param(*r.params[s], segs[s]) : op.segments[s] == segs[s];
    // Only a strictly greater mask can replace best, so among routes with equal masks the first in
    // catalogue order wins.
    if (ok) best = &r;
  }
  if (!best) return std::nullopt;
  Match m;
  m.op = &ops_[best->op];
  for (std::size_t s = 0; s < count; ++s)
    if (best->params[s]) {
      const auto& seg = m.op->segments[s];
      // Values are copied out of the request path and keyed by the name without braces.
      m.params.emplace(seg.substr(1, seg.size() - 2), std::string(segs[s]));
    }
  return m;
}

}  // namespace velmora
