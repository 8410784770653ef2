/*
 * Serves the organisation endpoints: listing and reading shops, the public brand lookup, quick
 * creation from a multipart form, full provisioning with a first branch and owner, settings
 * changes, logo upload and deletion. Bodies are checked against field sets. apply_settings merges
 * the checked fields into a row read through kOrgs, which is written back whole with kOrgs.update
 * and re-read for the answer. create_org inserts the row and its roles and is shared by both
 * creation paths. Logos go through read_logo before the transaction and save_logo inside it.
 */
#include "admin/orgs.h"

#include <algorithm>
#include <cmath>

#include "admin/branches.h"
#include "admin/logos.h"
#include "admin/users.h"
#include "common/crypto.h"
#include "common/rows.h"
#include "frame/accounts.h"

namespace velmora::admin {

namespace {

using namespace fields;

// The column list is shared by reads, JSON conversion and whole-row updates: rates are reals,
// switches are booleans and social_links is JSON.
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
                           {"template", Col::Text},
                           {"created_at", Col::Instant}});

const store::Sql kOrgById = kOrgs.select("WHERE id = ?").sql();

// Allows lowercase ASCII letters, digits and hyphen only: "bean-there2" passes, "Bean There"
// fails.
std::optional<Problem> slug_characters(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  if (std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }))
    return std::nullopt;
  return Problem{"format", "may hold only a-z, 0-9 and -", "يقبل الحروف a-z والأرقام و- فقط", {}};
}

// Requires exactly three A–Z letters: "EGP" passes, "egp" and "EG" fail.
std::optional<Problem> three_capitals(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  if (s.size() == 3 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
  return Problem{"format", "must be three capital letters", "يجب أن يكون ثلاثة أحرف كبيرة", {}};
}

// A full https address with a host: "https://instagram.com/beanthere".
std::optional<Problem> https_link(const json& v) {
  const auto& s = v.get_ref<const std::string&>();
  const std::string scheme = "https://";
  std::string lower = s.substr(0, scheme.size());
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool ok = lower == scheme && std::none_of(s.begin(), s.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  if (ok) {
    std::string host = s.substr(scheme.size(), s.find_first_of("/?#", scheme.size()) - scheme.size());
    ok = !host.empty() && host.front() != '.' && host.front() != ':' &&
         std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == ':'; });
  }
  if (ok) return std::nullopt;
  return Problem{"https", "must be a full address starting with https://", "يجب أن يكون عنوانًا كاملًا يبدأ بـ https://", {}};
}

// Each social link is optional text of at most 500 characters that must pass https_link. Null is
// what removes a link in apply_settings.
Rule link(const char* name) { return text(name).max(500).nullable().also(https_link); }

const Fields kSocialLinks = {link("instagram"), link("facebook"), link("tiktok"), link("x"),
                             link("youtube"),   link("whatsapp"), link("talabat"), link("website")};

// The settings of the edit dialog (every field optional) and of quick creation.
const Fields kOrgFields = {
    text("name").max(120),
    text("slug").max(64).also(slug_characters),
    text("logo_url").nullable(),
    text("currency_code").max(3).also(three_capitals),
    rate("tax_rate"),
    boolean("tax_inclusive"),
    rate("service_charge_rate"),
    boolean("service_charge_taxable"),
    boolean("require_table_for_orders"),
    text("receipt_footer").max(500).nullable(),
    time_zone("timezone"),
    boolean("is_active"),
    boolean("custom_branding"),
    object("social_links", kSocialLinks),
    colour("background_color").nullable(),
};

// Built once at start-up from kOrgFields, with only name and slug made required; every other field
// stays optional.
const Fields kOrgCreate = [] {
  Fields f = kOrgFields;
  for (auto& r : f)
    if (r.name() == "name" || r.name() == "slug") r.required();
  return f;
}();

// Only name, slug, template, branch and owner are required. A supplied pin must be exactly six
// digits.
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

// Settings only the platform's operators change on a shop.
const char* kOperatorOnly[] = {"slug",          "is_active",           "custom_branding",      "tax_rate",
                               "tax_inclusive", "service_charge_rate", "service_charge_taxable"};

// Answers 409 SLUG_TAKEN pointing at the slug field.
ApiError slug_taken(const std::string& slug) {
  return ApiError(409, "SLUG_TAKEN", "Conflict: The slug " + slug + " is already used by another organization",
                  "الرابط المختصر (slug) مستخدم لمنشأة أخرى", {{"field", "slug"}});
}

// except_id leaves the organisation's own row out, so keeping one's own slug is not a conflict.
void check_slug_free(store::Tx& tx, const std::string& slug, const std::string& except_id = "") {
  if (tx.one("SELECT 1 FROM orgs WHERE slug = ? AND id <> ?", {slug, except_id})) throw slug_taken(slug);
}

// Rates as stored, social links merged into what was there (a blank link removes it).
void apply_settings(json& row, const json& f) {
  // Only keys present in the checked body change the row; fields absent from f are left untouched.
  for (auto it = f.begin(); it != f.end(); ++it) {
    if (it.key() == "social_links") {
      json links = row["social_links"].is_object() ? row["social_links"] : json::object();
      // Merges link by link. Stored {instagram: a, x: b} merged with {x: null, tiktok: c} gives
      // {instagram: a, tiktok: c}.
      for (auto l = it->begin(); l != it->end(); ++l) {
        if (l->is_null()) links.erase(l.key());
        else links[l.key()] = *l;
      }
      row["social_links"] = links;
    } else if (it.key() == "tax_rate" || it.key() == "service_charge_rate") {
      // Rates pass through stored_rate, so 0.1400000001 is kept as 0.14.
      row[it.key()] = stored_rate(it->get<double>());
    } else {
      row[it.key()] = *it;
    }
  }
}

// ---- reads ---------------------------------------------------------------------------------------

void list_orgs(Call& call) {
  const auto& who = call.who();
  auto source = call.query("signup_source");
  store::Query q = kOrgs.select("WHERE 1 = 1");
  if (source && !source->empty()) {
    // self keeps self-signed-up shops, and velmora or admin keeps all the others. Any other
    // non-empty value is a 422 on signup_source.
    if (*source == "self")
      q.add("AND signup_source = 'self'");
    else if (*source == "velmora" || *source == "admin")
      q.add("AND signup_source <> 'self'");
    else
      throw fields::invalid("signup_source", {"one_of", "must be one of: self, velmora", "يجب أن يكون self أو velmora",
                                              {{"allowed", {"self", "velmora"}}}});
  }
  // Callers without platform rights see only their own organisation.
  if (!who.platform()) q.add("AND id = ?", {*who.org_id});
  q.add("ORDER BY name, id");
  // Rows are written straight into the JSON text by kOrgs.write, without building a json array
  // first.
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
    // scope.org() is the orgId from the path, as declared in install_orgs.
    auto r = tx.one(kOrgById, {call.scope.org()});
    if (!r) throw kNoOrg.error();
    out = kOrgs.text_of(*r);
  });
  call.reply_text(200, std::move(out));
}

void templates(Call& call) {
  // These are the same keys kProvision accepts for template.
  call.reply(json::array({{{"key", "cafe"}, {"name_en", "Café"}, {"name_ar", "مقهى"}},
                          {{"key", "restaurant"}, {"name_en", "Restaurant"}, {"name_ar", "مطعم"}}}));
}

void public_brand(Call& call) {
  auto org_id = call.query("org_id");
  auto slug = call.query("slug");
  if ((!org_id || org_id->empty()) && (!slug || slug->empty()))
    throw fields::invalid("org_id", {"required", "or slug is required", "أو slug مطلوب", {}});
  std::optional<json> brand;
  call.svc.db.read([&](store::Tx& tx) {
    std::optional<store::Row> r;
    // org_id takes precedence when both are given; slug is used only when org_id is absent or
    // empty.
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
  // An unknown id or slug answers kNoOrg.
  if (!brand) throw kNoOrg.error();
  // This route is open, and its answer may be cached publicly for five minutes (300 s).
  call.res.set_header("Cache-Control", "public, max-age=300");
  call.reply(*brand);
}

// ---- writes --------------------------------------------------------------------------------------

// The text parts of a multipart body as JSON, switches, rates and the links object read as such;
// anything unreadable is left as text for the field rules to refuse.
json form_body(const httplib::Request& req) {
  // Switch values are read as booleans only for true, false, 1 or 0; anything else stays text.
  static const std::set<std::string> switches = {"tax_inclusive", "service_charge_taxable", "require_table_for_orders",
                                                 "is_active", "custom_branding"};
  static const std::set<std::string> numbers = {"tax_rate", "service_charge_rate"};
  json body = json::object();
  // Each non-logo part becomes one key. A rate becomes a number only when it is digits with at
  // most one dot: "0.14" becomes 0.14, while "14%", "" and "." stay text for the field rules.
  for (const auto& [name, part] : req.files) {
    // The logo part is read by read_logo, not here.
    if (name == "logo") continue;
    const std::string& v = part.content;
    if (name == "social_links") {
      // Unparsable links are kept as text so the object rule refuses them.
      auto links = json::parse(v, nullptr, false);
      body[name] = links.is_discarded() ? json(v) : links;
    } else if (switches.count(name) && (v == "true" || v == "false" || v == "1" || v == "0"))
      body[name] = v == "true" || v == "1";
    else if (numbers.count(name) && !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos &&
             std::count(v.begin(), v.end(), '.') <= 1 && v != ".")
      body[name] = std::stod(v);
    else
      body[name] = v;
  }
  return body;
}

// Quick creation: the settings of the edit dialog and an optional logo, no branch or owner.
void post_org(Call& call) {
  // Quick creation accepts multipart only, so the logo can travel with the settings.
  if (!call.req.is_multipart_form_data()) throw errors::bad_request("send the organization as multipart/form-data");
  json f = fields::check(kOrgCreate, form_body(call.req));
  std::optional<LogoFile> logo;
  // An empty logo part is treated as no logo. A present one is checked before the transaction.
  if (call.req.has_file("logo") && !call.req.get_file_value("logo").content.empty()) logo = read_logo(call.req);
  // logo_url is set only by uploading. A null value is allowed here and dropped below.
  if (f.contains("logo_url") && !f["logo_url"].is_null())
    throw fields::invalid("logo_url", {"format", "is set by uploading a logo", "يُضبط برفع شعار", {}});
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    // The slug is checked before any insert in this transaction.
    check_slug_free(tx, f["slug"]);
    // Only name and slug go to create_org; the other settings are applied to the freshly read row.
    NewOrg org{.name = f["name"], .slug = f["slug"]};
    std::string id = create_org(tx, org, now);
    json row = kOrgs.json_of(*tx.one(kOrgById, {id}));
    // Removed so that only save_logo sets logo_url.
    f.erase("logo_url");
    apply_settings(row, f);
    kOrgs.update(tx, row, "WHERE id = ?", {id});
    // The logo is saved after the update because save_logo itself writes logo_url into orgs.
    // Running the update afterwards would overwrite that address with the row's value.
    if (logo) save_logo(tx, id, *logo, now);
    // Re-read so the answer includes logo_url and the applied settings.
    created = kOrgs.json_of(*tx.one(kOrgById, {id}));
  });
  call.reply(201, created);
}

// Creation of a shop with its first branch and owner, in one transaction.
void provision(Call& call) {
  const json& f = call.fields();
  NewOrg org;
  org.name = f["name"];
  org.slug = f["slug"];
  // Defaults are EGP, Africa/Cairo and a zero tax rate when the body leaves them out.
  org.currency_code = f.value("currency_code", "EGP");
  org.timezone = f.value("timezone", "Africa/Cairo");
  org.tax_rate = stored_rate(f.value("tax_rate", 0.0));
  org.template_key = f["template"];
  // Marked as opened by the platform, which list_orgs counts among the non-self shops.
  org.signup_source = "velmora";
  json branch = f["branch"];
  // The first branch takes the organisation's time zone.
  branch["timezone"] = org.timezone;
  const json& o = f["owner"];
  frame::NewUser owner;
  owner.name = o["name"];
  owner.email = o["email"];
  owner.role = "org_admin";
  // Hashed before the transaction: the slow hash must not hold the writer's turn.
  owner.password_hash = crypto::hash_password(o["password"].get<std::string>());
  // The pin, when given, goes through the same password hash.
  if (o.contains("pin") && o["pin"].is_string()) owner.pin_hash = crypto::hash_password(o["pin"].get<std::string>());
  const std::string now = iso_utc(call.svc.clock.now_millis());
  json created;
  call.svc.db.write([&](store::Tx& tx) {
    // Both conflicts are checked before anything is inserted: 409 SLUG_TAKEN, or EMAIL_TAKEN
    // naming owner.email.
    check_slug_free(tx, org.slug);
    if (frame::email_in_use(tx, owner.email))
      throw ApiError(409, "EMAIL_TAKEN", "Conflict: An account with this email already exists",
                     "يوجد حساب بهذا البريد الإلكتروني", {{"field", "owner.email"}});
    // Order matters here, because the branch and the owner both need the new org id.
    std::string org_id = create_org(tx, org, now);
    create_branch(tx, org_id, branch, now);
    owner.org_id = org_id;
    frame::create_user(tx, owner, now);
    created = kOrgs.json_of(*tx.one(kOrgById, {org_id}));
  });
  call.reply(201, {{"org", created}});
}

void patch_org(Call& call) {
  const std::string org = call.scope.org();
  const json& f = call.fields();
  // Platform callers may change every field; others are held to the operator-only check below.
  const bool operator_call = call.who().platform();
  if (f.contains("logo_url") && !f["logo_url"].is_null())
    throw fields::invalid("logo_url", {"format", "is set by uploading a logo", "يُضبط برفع شعار", {}});
  json updated;
  call.svc.db.write([&](store::Tx& tx) {
    auto before = tx.one(kOrgById, {org});
    if (!before) throw kNoOrg.error();
    json row = kOrgs.json_of(*before);
    json next = row;
    apply_settings(next, f);
    // Compared after merging, so sending an operator-only field with its stored value passes,
    // while changing it is a 403 naming the field. Rates are compared after rounding, so
    // 0.14000000001 against a stored 0.14 counts as no change.
    for (const char* field : kOperatorOnly)
      if (!operator_call && next[field] != row[field])
        throw ApiError(403, "ORG_FIELD_VELMORA_ONLY", std::string("Forbidden: Only Velmora can change ") + field,
                       "لا يمكن تغيير هذا الإعداد إلا من Velmora", {{"field", field}});
    // Checked only when the slug actually changes, leaving this organisation out of the search.
    if (next["slug"] != row["slug"]) check_slug_free(tx, next["slug"], org);
    // A logo_url in the body can only be null here. The stored picture is dropped, and
    // apply_settings has already set the address to null.
    if (f.contains("logo_url")) drop_logo(tx, org);
    kOrgs.update(tx, next, "WHERE id = ?", {org});
    updated = kOrgs.json_of(*tx.one(kOrgById, {org}));
  });
  call.reply(updated);
}

void put_logo(Call& call) {
  const std::string org = call.scope.org();
  // The upload is checked before the transaction; the answer is the new versioned address.
  auto logo = read_logo(call.req);
  std::string url;
  call.svc.db.write([&](store::Tx& tx) { url = save_logo(tx, org, logo, iso_utc(call.svc.clock.now_millis())); });
  call.reply({{"logo_url", url}});
}

// Every row of the shop goes with it: each business table cascades from its organisation.
void delete_org(Call& call) {
  const std::string org = call.scope.org();
  call.svc.db.write([&](store::Tx& tx) {
    // A delete that touches no row answers kNoOrg.
    if (!tx.exec("DELETE FROM orgs WHERE id = ?", {org})) throw kNoOrg.error();
  });
  call.reply({{"id", org}});
}

}  // namespace

// Rounds to six decimal places: 0.1234567 becomes 0.123457.
double stored_rate(double fraction) { return std::round(fraction * 1e6) / 1e6; }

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
            " created_at TEXT NOT NULL)"}},
          // The template a shop was opened with (cafe, restaurant).
          {"0505-org-template", {"ALTER TABLE orgs ADD COLUMN template TEXT"}}};
}

std::string create_org(store::Tx& tx, const NewOrg& o, const std::string& now) {
  std::string id = crypto::uuid();
  // Only these columns are set. The rest take the table defaults, e.g. service_charge_rate 0 and
  // custom_branding false.
  tx.exec(
      "INSERT INTO orgs (id, name, slug, currency_code, tax_rate, tax_inclusive, timezone, signup_source, "
      "background_color, template, is_active, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {id, o.name, o.slug, o.currency_code, o.tax_rate, o.tax_inclusive, o.timezone, o.signup_source,
       store::nullable(o.background_color), store::nullable(o.template_key), o.is_active, now});
  // The organisation's roles are created in the same transaction, from o.rules.
  frame::create_org_roles(tx, id, o.rules, now);
  return id;
}

void install_orgs(Api& api, Services& svc) {
  // Lets other modules ask whether an organisation exists; each call opens its own read.
  svc.directory.org_exists = [&svc](const std::string& id) {
    bool found = false;
    svc.db.read([&](store::Tx& tx) { found = tx.one("SELECT 1 FROM orgs WHERE id = ?", {id}).has_value(); });
    return found;
  };
  // Logo serving is installed together with the organisation routes.
  install_logos(svc);
  // Operators list every shop; anyone else sees their own.
  api.on("GET /orgs", {.access = Access::signed_in(), .handle = list_orgs});
  api.on("GET /orgs/templates", {.access = Access::signed_in(), .scope = From::none(), .handle = templates});
  api.on("GET /orgs/{orgId}", {.access = Access::signed_in(), .scope = From::path_org("orgId"), .handle = get_org});
  // Creation, provisioning and deletion are for operators only; settings changes and logo uploads
  // need org.settings.edit.
  api.on("POST /orgs", {.access = Access::operator_only(), .scope = From::none(), .handle = post_org});
  api.on("POST /orgs/provision",
         {.access = Access::operator_only(), .scope = From::none(), .body = &kProvision, .handle = provision});
  api.on("PATCH /orgs/{orgId}", {.access = Access::permission("org.settings.edit"),
                                 .scope = From::path_org("orgId"),
                                 .body = &kOrgFields,
                                 .handle = patch_org});
  api.on("PUT /orgs/{orgId}/logo",
         {.access = Access::permission("org.settings.edit"), .scope = From::path_org("orgId"), .handle = put_logo});
  api.on("DELETE /orgs/{orgId}", {.access = Access::operator_only(), .scope = From::path_org("orgId"), .handle = delete_org});
  api.on("GET /public/orgs/brand", {.access = Access::open(), .scope = From::none(), .handle = public_brand});
}

}  // namespace velmora::admin
