#include "admin/orgs.h"

#include <algorithm>

#include "admin/branches.h"
#include "common/crypto.h"
#include "common/rows.h"
#include "frame/accounts.h"

namespace velmora::admin {

namespace {

using namespace fields;

const Table kOrgs("orgs", {{"id", Col::Text},
                           {"name", Col::Text},
                           {"slug", Col::Text},
                           {"logo_url", Col::Text},
                           {"currency_code", Col::Text},
                           {"tax_rate", Col::Real},
                           {"tax_inclusive", Col::Bool},
                           {"service_charge_rate", Col::Real},
                           {"service_charge_taxable", Col::Bool},
                           {"require_table_for_orders", Col::Bool},
                           {"receipt_footer", Col::Text},
                           {"timezone", Col::Text},
                           {"is_active", Col::Bool},
                           {"custom_branding", Col::Bool},
                           {"signup_source", Col::Text},
                           {"social_links", Col::Json},
                           {"background_color", Col::Text},
                           {"created_at", Col::Instant}});

std::optional<Problem> slug_characters(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  if (std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }))
    return std::nullopt;
  return Problem{"format", "may hold only a-z, 0-9 and -", "يقبل الحروف a-z والأرقام و- فقط", {}};
}

std::optional<Problem> three_capitals(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  if (s.size() == 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
  return Problem{"format", "must be three capital letters", "يجب أن يكون ثلاثة أحرف كبيرة", {}};
}

const Fields kProvision = {
    text("name").max(120).required(),
    text("slug").max(64).required().also(slug_characters),
    one_of("template", {"cafe", "restaurant"}).required(),
    text("currency_code").max(3).also(three_capitals),
    time_zone("timezone"),
    rate("tax_rate"),
    object("branch", {text("name").max(120).required(), text("address").max(300).nullable(),
                      text("phone").max(40).nullable()})
        .required(),
    object("owner", {text("name").max(120).required(), email("email").required(), password("password").required(),
                     text("pin").nullable().also(exact_digits(6))})
        .required(),
};

void list_orgs(Call& call) {
  const auto& who = call.who();
  auto source = call.query("signup_source");
  // "velmora" and "self" are the two sources; an unknown filter matches nothing rather than everything.
  store::Query q = kOrgs.select("WHERE (? IS NULL OR signup_source = ?)", {store::nullable(source), store::nullable(source)});
  if (!who.platform()) q.add("AND id = ?", {*who.org_id});
  q.add("ORDER BY name, id");
  JsonWriter w;
  w.begin_array();
  call.svc.db.read([&](store::Tx& tx) {
    for (const auto& r : tx.query(q)) kOrgs.write(w, r);
  });
  w.end_array();
  call.reply_text(200, w.take());
}

void get_org(Call& call) {
  std::string out;
  call.svc.db.read([&](store::Tx& tx) {
    auto r = tx.one(kOrgs.select("WHERE id = ?", {call.scope.org()}));
    if (!r) throw kNoOrg.error();
    out = kOrgs.text_of(*r);
  });
  call.reply_text(200, std::move(out));
}

void public_brand(Call& call) {
  auto org_id = call.query("org_id");
  auto slug = call.query("slug");
  if ((!org_id || org_id->empty()) && (!slug || slug->empty()))
    throw fields::invalid("org_id", {"required", "or slug is required", "أو slug مطلوب", {}});
  std::optional<json> brand;
  call.svc.db.read([&](store::Tx& tx) {
    std::optional<store::Row> r;
    if (org_id && !org_id->empty())
      r = tx.one("SELECT id, name, logo_url, background_color, custom_branding FROM orgs WHERE id = ?", {*org_id});
    else
      r = tx.one("SELECT id, name, logo_url, background_color, custom_branding FROM orgs WHERE slug = ?", {*slug});
    if (r)
      brand = json{{"org_id", r->text(0)},
                   {"name", r->text(1)},
                   {"logo_url", r->opt_text(2) ? json(*r->opt_text(2)) : json(nullptr)},
                   {"background_color", r->opt_text(3) ? json(*r->opt_text(3)) : json(nullptr)},
                   {"custom_branding", r->flag(4)}};
  });
  if (!brand) throw kNoOrg.error();
  call.res.set_header("Cache-Control", "public, max-age=300");
  call.reply(*brand);
}

// Creation of a shop with its first branch and owner, in one transaction.
void provision(Call& call) {
  const json& f = call.fields();
  NewOrg org;
  org.name = f["name"];
  org.slug = f["slug"];
  org.currency_code = f.value("currency_code", "EGP");
  org.timezone = f.value("timezone", "Africa/Cairo");
  org.tax_rate = f.value("tax_rate", 0.0);
  org.signup_source = "velmora";
  json branch = f["branch"];
  branch["timezone"] = org.timezone;
  const json& o = f["owner"];
  frame::NewUser owner;
  owner.name = o["name"];
  owner.email = o["email"];
  owner.role = "org_admin";
  // Hashed before the transaction: the slow hash must not hold the writer's turn.
  owner.password_hash = crypto::hash_password(o["password"].get<std::string>());
  if (o.contains("pin") && o["pin"].is_string()) owner.pin_hash = crypto::hash_password(o["pin"].get<std::string>());
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    if (tx.one("SELECT 1 FROM orgs WHERE slug = ?", {org.slug}))
      throw errors::conflict("SLUG_TAKEN", "the slug " + org.slug + " is already used", {{"field", "slug"}});
    if (frame::email_in_use(tx, owner.email))
      throw errors::conflict("EMAIL_TAKEN", "an account with this email already exists", {{"field", "owner.email"}});
    std::string org_id = create_org(tx, org, now);
    create_branch(tx, org_id, branch, now);
    owner.org_id = org_id;
    frame::create_user(tx, owner, now);
    created = kOrgs.json_of(*tx.one(kOrgs.select("WHERE id = ?", {org_id})));
  });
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
            " tax_rate DOUBLE PRECISION NOT NULL DEFAULT 0,"
            " tax_inclusive BOOLEAN NOT NULL DEFAULT TRUE,"
            " service_charge_rate DOUBLE PRECISION NOT NULL DEFAULT 0,"
            " service_charge_taxable BOOLEAN NOT NULL DEFAULT TRUE,"
            " require_table_for_orders BOOLEAN NOT NULL DEFAULT FALSE,"
            " receipt_footer TEXT,"
            " timezone TEXT NOT NULL DEFAULT 'Africa/Cairo',"
            " is_active BOOLEAN NOT NULL DEFAULT TRUE,"
            " custom_branding BOOLEAN NOT NULL DEFAULT FALSE,"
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
      {id, o.name, o.slug, o.currency_code, o.tax_rate, o.tax_inclusive, o.timezone, o.signup_source,
       store::nullable(o.background_color), now});
  return id;
}

void install_orgs(Api& api, Services& svc) {
  svc.directory.org_exists = [&svc](const std::string& id) {
    bool found = false;
    svc.db.read([&](store::Tx& tx) { found = tx.one("SELECT 1 FROM orgs WHERE id = ?", {id}).has_value(); });
    return found;
  };
  // Operators list every shop; anyone else sees their own.
  api.on("GET /orgs", {.access = Access::signed_in(), .handle = list_orgs});
  api.on("GET /orgs/{orgId}", {.access = Access::signed_in(), .scope = From::path_org("orgId"), .handle = get_org});
  api.on("POST /orgs/provision",
         {.access = Access::permission("platform.orgs.create"), .body = &kProvision, .handle = provision});
  api.on("GET /public/orgs/brand", {.access = Access::open(), .scope = From::none(), .handle = public_brand});
}

}  // namespace velmora::admin
