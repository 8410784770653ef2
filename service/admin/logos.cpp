/*
 * Accepts shop logos by reading their type from the bytes. Logos are stored as base64url text in
 * org_logos under a version that grows with each upload, and served from
 * /media/org-logos/<org>/<version>. read_logo checks the upload before any transaction, and
 * save_logo writes it inside the caller's transaction and points orgs.logo_url at the versioned
 * address. The GET handler from install_logos answers with nosniff, a sandboxing policy, and long
 * caching when the requested version matches the stored one.
 */
#include "admin/logos.h"

#include "common/crypto.h"
#include "common/media.h"

namespace velmora::admin {

namespace {

const std::string kPrefix = "/media/org-logos/";

bool starts(const std::string& s, std::string_view with, std::size_t at = 0) {
  // The size test comes first, so compare never reads past the end; at lets the match start
  // mid-string.
  return s.size() >= at + with.size() && s.compare(at, with.size(), with) == 0;
}

// An SVG document: optional byte-order mark, white space, XML declaration,
// comments or a doctype, then the <svg element.
bool looks_like_svg(const std::string& s) {
  std::size_t i = starts(s, "\xEF\xBB\xBF") ? 3 : 0;
  // At most 64 declarations, comments or doctypes are skipped before giving up, so a prologue made
  // of more of them is refused.
  for (int guard = 0; guard < 64; ++guard) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // The tag name must be followed by white space or >, so "<svgx" fails. A document that ends
    // right after "<svg" fails too.
    if (starts(s, "<svg", i)) return i + 4 < s.size() && (std::isspace(static_cast<unsigned char>(s[i + 4])) || s[i + 4] == '>');
    const char* close = nullptr;
    if (starts(s, "<?xml", i)) close = "?>";
    else if (starts(s, "<!--", i)) close = "-->";
    else if (starts(s, "<!DOCTYPE", i) || starts(s, "<!doctype", i)) close = ">";
    else return false;
    auto end = s.find(close, i);
    // An unclosed declaration, comment or doctype ends the check with false.
    if (end == std::string::npos) return false;
    i = end + std::string_view(close).size();
  }
  return false;
}

ApiError bad_logo(const std::string& en, const std::string& ar, const char* reason = "format") {
  return fields::invalid("logo", {reason, en, ar, {}});
}

}  // namespace

std::optional<std::string> logo_type(const std::string& b) {
  // The name from media::image_kind is put after image/, with jpg renamed, so "jpg" gives
  // image/jpeg.
  if (auto kind = media::image_kind(b)) return "image/" + (*kind == "jpg" ? std::string("jpeg") : *kind);
  if (looks_like_svg(b)) return "image/svg+xml";
  return std::nullopt;
}

LogoFile read_logo(const httplib::Request& req) {
  if (!req.is_multipart_form_data() || !req.has_file("logo"))
    throw fields::invalid("logo", fields::required_problem());
  const auto part = req.get_file_value("logo");
  if (part.content.empty()) throw bad_logo("is empty", "الملف فارغ", "required");
  // Size is checked before the type is sniffed. The reason codes are required when empty,
  // too_large when oversized, and format otherwise.
  if (part.content.size() > media::kMaxImageBytes)
    throw bad_logo("must be at most 5 MB", "يجب ألا يزيد حجم الصورة عن 5 ميجابايت", "too_large");
  auto type = logo_type(part.content);
  if (!type) throw bad_logo("must be a PNG, JPEG, WebP or SVG picture", "يجب أن تكون الصورة PNG أو JPEG أو WebP أو SVG");
  return {part.content, *type};
}

std::vector<store::Migration> logo_migrations() {
  // The picture as base64 text: both stores keep text the same way.
  return {{"0504-org-logos",
           {"CREATE TABLE org_logos ("
            " org_id TEXT PRIMARY KEY REFERENCES orgs(id) ON DELETE CASCADE,"
            " content_type TEXT NOT NULL,"
            " data TEXT NOT NULL,"
            " version BIGINT NOT NULL,"
            " updated_at TEXT NOT NULL)"}}};
}

std::string save_logo(store::Tx& tx, const std::string& org_id, const LogoFile& logo, const std::string& now) {
  auto before = tx.one("SELECT version FROM org_logos WHERE org_id = ?", {org_id});
  // The first upload gets version 1 and each later one the previous plus one, so a third upload
  // answers .../<org>/3.
  std::int64_t version = before ? before->integer(0) + 1 : 1;
  // Delete then insert replaces the single row keyed by org_id.
  tx.exec("DELETE FROM org_logos WHERE org_id = ?", {org_id});
  tx.exec("INSERT INTO org_logos (org_id, content_type, data, version, updated_at) VALUES (?, ?, ?, ?, ?)",
          {org_id, logo.content_type, crypto::base64url(logo.bytes), version, now});
  // The version in the address lets the picture be cached for good.
  std::string url = kPrefix + org_id + "/" + std::to_string(version);
  tx.exec("UPDATE orgs SET logo_url = ? WHERE id = ?", {url, org_id});
  return url;
}

void drop_logo(store::Tx& tx, const std::string& org_id) { tx.exec("DELETE FROM org_logos WHERE org_id = ?", {org_id}); }

void install_logos(Services& svc) {
  svc.files.push_back({"GET", kPrefix, [&svc](const httplib::Request& req, httplib::Response& res) {
                         // For /media/org-logos/abc/3, rest is "abc/3", giving org "abc" and
                         // version "3". With no slash the version is empty and the answer is not
                         // cached.
                         std::string rest = req.path.substr(kPrefix.size());
                         auto slash = rest.find('/');
                         std::string org = rest.substr(0, slash);
                         std::string version = slash == std::string::npos ? "" : rest.substr(slash + 1);
                         std::optional<store::Row> row;
                         // An org that is not a valid id skips the database and ends in the same
                         // 404 as a missing logo.
                         if (valid_param(ParamType::Id, org))
                           svc.db.read([&](store::Tx& tx) {
                             row = tx.one("SELECT content_type, data, version FROM org_logos WHERE org_id = ?", {org});
                           });
                         if (!row) throw errors::not_found("no such logo");
                         auto bytes = crypto::base64url_decode(row->text(1));
                         // Stored text that does not decode is a server error, not a 404.
                         if (!bytes) throw errors::internal();
                         const std::string type = row->text(0);
                         res.set_header("X-Content-Type-Options", "nosniff");
                         // A picture never runs anything, even when opened on its own.
                         res.set_header("Content-Security-Policy",
                                        type == "image/svg+xml"
                                            ? "default-src 'none'; style-src 'unsafe-inline'; img-src data:; sandbox"
                                            : "default-src 'none'; sandbox");
                         // Long-lived caching applies only when the address names the current
                         // version. An older version still gets the current picture, but with
                         // no-cache.
                         res.set_header("Cache-Control", version == std::to_string(row->integer(2))
                                                             ? "public, max-age=31536000, immutable"
                                                             : "no-cache");
                         res.set_content(std::move(*bytes), type);
                         return true;
                       }});
}

}  // namespace velmora::admin
