#pragma once
// Shop logos: PNG, JPEG, WebP or SVG (the type read from the bytes, not from
// what the upload claims), at most 5 MB, kept in the database beside the
// organisation and served by address with `nosniff`; an SVG is served under a
// policy that runs no script. Other pictures of the service are files
// (common/media.h); a logo lives with its shop, so deleting the shop deletes it.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::admin {

std::vector<store::Migration> logo_migrations();
// Serves GET /media/org-logos/<org id>/<version>.
void install_logos(Services& svc);

// The picture's type from its first bytes: image/png, image/jpeg, image/webp or
// image/svg+xml; nullopt for anything else (a 422 naming `field` is the caller's).
std::optional<std::string> logo_type(const std::string& bytes);

// The `logo` part of a multipart request, checked: 422 naming `logo` when it is
// missing, empty, too large or not one of the four kinds.
struct LogoFile {
  std::string bytes;
  std::string content_type;
};
LogoFile read_logo(const httplib::Request& req);

// Stores the logo and points the organisation's logo_url at it; answers the new address.
std::string save_logo(store::Tx& tx, const std::string& org_id, const LogoFile& logo, const std::string& now_iso);
// Removes the stored picture (logo_url set to null by the caller).
void drop_logo(store::Tx& tx, const std::string& org_id);

}  // namespace velmora::admin
