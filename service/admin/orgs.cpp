#include "admin/orgs.h"

#include <algorithm>

#include "common/crypto.h"
#include "admin/branches.h"
#include "frame/accounts.h"
#include "frame/zones.h"

namespace velmora::admin {

namespace {

// Column order shared by every read of an organisation.
#define ORG_COLUMNS                                                                                          \
  "id, name, slug, logo_url, currency_code, tax_rate, tax_inclusive, service_charge_rate, "                 \
  "service_charge_taxable, require_table_for_orders, receipt_footer, timezone, is_active, custom_branding, " \
  "signup_source, social_links, background_color, created_at"

json org_json(const store::Row& r) {
  auto links = json::parse(r.opt_text(15).value_or("{}"), nullptr, false);
  return {{"id", r.text(0)},
          {"name", r.text(1)},
          {"slug", r.text(2)},
          {"logo_url", r.opt_text(3) ? json(*r.opt_text(3)) : json(nullptr)},
          {"currency_code", r.text(4)},
          {"tax_rate", r.real(5)},
          {"tax_inclusive", r.flag(6)},
          {"service_charge_rate", r.real(7)},
          {"service_charge_taxable", r.flag(8)},
          {"require_table_for_orders", r.flag(9)},
          {"receipt_footer", r.opt_text(10) ? json(*r.opt_text(10)) : json(nullptr)},
          {"timezone", r.text(11)},
          {"is_active", r.flag(12)},
          {"custom_branding", r.flag(13)},
          {"signup_source", r.text(14)},
          {"social_links", links.is_object() ? links : json::object()},
          {"background_color", r.opt_text(16) ? json(*r.opt_text(16)) : json(nullptr)},
          {"created_at", r.text(17)}};
}

void list_orgs(Call& call) {
  const auto& who = call.who();
  auto source = call.query("signup_source");
  // "velmora" and "self" are the two sources; an unknown filter matches nothing rather than everything.
  json out = json::array();
  call.svc.db.read([&](store::Tx& tx) {
    std::vector<store::Row> rows;
    if (who.platform())
      rows = tx.query("SELECT " ORG_COLUMNS " FROM orgs WHERE (? IS NULL OR signup_source = ?) ORDER BY name, id",
                      {store::nullable(source), store::nullable(source)});
    else
      rows = tx.query("SELECT " ORG_COLUMNS " FROM orgs WHERE id = ? AND (? IS NULL OR signup_source = ?)",
                      {*who.org_id, store::nullable(source), store::nullable(source)});
    for (const auto& r : rows) out.push_back(org_json(r));
  });
  call.reply(out);
}

void get_org(Call& call) {
  std::string id = call.organisation(call.param("orgId"));
  std::optional<json> org;
  call.svc.db.read([&](store::Tx& tx) {
    if (auto r = tx.one("SELECT " ORG_COLUMNS " FROM orgs WHERE id = ?", {id})) org = org_json(*r);
  });
  if (!org) throw ApiError(404, "ORG_NOT_FOUND", "Not found: no such organisation", "المنشأة غير موجودة");
  call.reply(*org);
}

void public_brand(Call& call) {
  auto org_id = call.query("org_id");
  auto slug = call.query("slug");
  if ((!org_id || org_id->empty()) && (!slug || slug->empty()))
    throw errors::bad_request("give org_id or slug", {{"field", "org_id"}});
  std::optional<json> brand;
  call.svc.db.read([&](store::Tx& tx) {
    std::optional<store::Row> r;
    if (org_id && !org_id->empty())
      r = tx.one("SELECT id, name, logo_url, background_color, custom_branding FROM orgs WHERE id = ?", {*org_id});
    else
      r = tx.one("SELECT id, name, logo_url, background_color, custom_branding FROM orgs WHERE slug = ?",
                 {*slug});
    if (r)
      brand = json{{"org_id", r->text(0)},
                   {"name", r->text(1)},
                   {"logo_url", r->opt_text(2) ? json(*r->opt_text(2)) : json(nullptr)},
                   {"background_color", r->opt_text(3) ? json(*r->opt_text(3)) : json(nullptr)},
                   {"custom_branding", r->flag(4)}};
  });
  if (!brand) throw ApiError(404, "ORG_NOT_FOUND", "Not found: no such organisation", "المنشأة غير موجودة");
  call.res.set_header("Cache-Control", "public, max-age=300");
  call.reply(*brand);
}


ApiError invalid(const std::string& field, const std::string& why) {
  return ApiError(422, "VALIDATION_FAILED", "Bad request: " + field + " " + why, "تحقق من الحقول المحددة",
                  {{"field", field}});
}

std::string text(const json& obj, const char* field, std::size_t max, const std::string& prefix = "") {
  auto name = prefix + field;
  if (!obj.contains(field) || !obj[field].is_string()) throw invalid(name, "is required");
  auto s = obj[field].get<std::string>();
  auto b = s.find_first_not_of(" \t\r\n");
  s = b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
  if (s.empty()) throw invalid(name, "is required");
  if (s.size() > max) throw invalid(name, "is too long");
  return s;
}

// Creation of a shop with its first branch and owner, in one transaction.
void provision(Call& call) {
  if (!call.who().platform()) throw errors::forbidden("only the platform operator creates organisations");
  const auto& body = call.body();
  NewOrg org;
  org.name = text(body, "name", 120);
  org.slug = text(body, "slug", 64);
  for (char c : org.slug)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) throw invalid("slug", "may hold a-z, 0-9 and -");
  auto tmpl = text(body, "template", 20);
  if (tmpl != "cafe" && tmpl != "restaurant") throw invalid("template", "must be cafe or restaurant");
  if (body.contains("currency_code")) {
    org.currency_code = text(body, "currency_code", 3);
    if (org.currency_code.size() != 3 ||
        !std::all_of(org.currency_code.begin(), org.currency_code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
      throw invalid("currency_code", "must be three capital letters");
  }
  if (body.contains("timezone")) {
    org.timezone = text(body, "timezone", 64);
    if (!frame::known_time_zone(org.timezone)) throw invalid("timezone", "is not a known time zone");
  }
  if (body.contains("tax_rate")) {
    if (!body["tax_rate"].is_number()) throw invalid("tax_rate", "must be a number");
    org.tax_rate = body["tax_rate"].get<double>();
    if (!(org.tax_rate >= 0 && org.tax_rate <= 1)) throw errors::out_of_range("tax_rate", 0, 1);
  }
  org.signup_source = "velmora";
  if (!body.contains("branch") || !body["branch"].is_object()) throw invalid("branch", "is required");
  if (!body.contains("owner") || !body["owner"].is_object()) throw invalid("owner", "is required");
  json branch_fields = {{"name", text(body["branch"], "name", 120, "branch.")}, {"timezone", org.timezone}};
  for (const char* f : {"address", "phone"})
    if (body["branch"].contains(f)) branch_fields[f] = body["branch"][f];
  branch_fields = check_branch_fields(branch_fields, true);
  const auto& o = body["owner"];
  frame::NewUser owner{text(o, "name", 120, "owner."), text(o, "email", 320, "owner."), "org_admin", {}, {},
                       text(o, "password", 1024, "owner.")};
  if (owner.email.find('@') == std::string::npos) throw invalid("owner.email", "is not an e-mail address");
  if (owner.password.size() < 8) throw invalid("owner.password", "needs at least 8 characters");
  if (o.contains("pin") && !o["pin"].is_null()) {
    auto pin = text(o, "pin", 6, "owner.");
    if (pin.size() != 6 || !std::all_of(pin.begin(), pin.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw invalid("owner.pin", "must be exactly 6 digits");
    owner.pin = pin;
  }
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    if (tx.one("SELECT 1 FROM orgs WHERE slug = ?", {org.slug}))
      throw errors::conflict("SLUG_TAKEN", "the slug " + org.slug + " is already used", {{"field", "slug"}});
    if (tx.one("SELECT 1 FROM users WHERE email = ?", {owner.email}))
      throw errors::conflict("EMAIL_TAKEN", "an account with this email already exists", {{"field", "email"}});
    std::string org_id = create_org(tx, org, now);
    create_branch(tx, org_id, branch_fields, now);
    owner.org_id = org_id;
    frame::create_user(tx, owner, now);
    created = org_json(*tx.one("SELECT " ORG_COLUMNS " FROM orgs WHERE id = ?", {org_id}));
  });
  branches_changed(created["id"]);
  call.reply(201, {{"org", created}});
}

}  // namespace

std::vector<store::Migration> org_migrations() {
  return {{"0001-orgs",
           {"CREATE TABLE orgs ("
            " id TEXT PRIMARY KEY,"
            " name TEXT NOT NULL,"
            " slug TEXT NOT NULL UNIQUE,"
            " logo_url TEXT,"
            " currency_code TEXT NOT NULL DEFAULT 'EGP',"
            " tax_rate REAL NOT NULL DEFAULT 0,"
            " tax_inclusive INTEGER NOT NULL DEFAULT 1,"
            " service_charge_rate REAL NOT NULL DEFAULT 0,"
            " service_charge_taxable INTEGER NOT NULL DEFAULT 1,"
            " require_table_for_orders INTEGER NOT NULL DEFAULT 0,"
            " receipt_footer TEXT,"
            " timezone TEXT NOT NULL DEFAULT 'Africa/Cairo',"
            " is_active INTEGER NOT NULL DEFAULT 1,"
            " custom_branding INTEGER NOT NULL DEFAULT 0,"
            " signup_source TEXT NOT NULL DEFAULT 'velmora',"
            " social_links TEXT NOT NULL DEFAULT '{}',"
            " background_color TEXT,"
            " created_at TEXT NOT NULL)"}}};
}

std::string create_org(store::Tx& tx, const NewOrg& o, const std::string& now) {
  std::string id = crypto::uuid();
  tx.exec(
      "INSERT INTO orgs (id, name, slug, currency_code, tax_rate, tax_inclusive, timezone, signup_source, "
      "background_color, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {id, o.name, o.slug, o.currency_code, o.tax_rate, std::int64_t{o.tax_inclusive}, o.timezone, o.signup_source,
       store::nullable(o.background_color), now});
  return id;
}

void install_orgs(Api& api, Services& svc) {
  svc.directory.org_exists = [&svc](const std::string& id) {
    bool found = false;
    svc.db.read([&](store::Tx& tx) { found = tx.one("SELECT 1 FROM orgs WHERE id = ?", {id}).has_value(); });
    return found;
  };
  api.on("GET /orgs", {.handle = list_orgs});
  api.on("GET /orgs/{orgId}", {.handle = get_org});
  api.on("POST /orgs/provision", {.handle = provision});
  api.on("GET /public/orgs/brand", {.sign_in = false, .handle = public_brand});
}

}  // namespace velmora::admin
