/*
 * Sorts a requested navigation into staying in the window, opening in the system browser, or being
 * refused. on_origin matches addresses against the app origin, and outside_address picks the
 * addresses allowed to leave.
 */
#include "common/navigation.hpp"

namespace velmora::host {

namespace {

bool on_origin(std::string_view uri, std::string_view origin) {
  return uri.substr(0, origin.size()) == origin &&
         (uri.size() == origin.size() || std::string_view("/?#").find(uri[origin.size()]) != std::string_view::npos);
}

bool outside_address(std::string_view uri) {
  return uri.substr(0, 8) == "https://" || uri.substr(0, 7) == "mailto:";
}

}  // namespace

NavigationVerdict decide_navigation(const NavigationRequest& r, std::string_view app_origin) {
  // A blob: address counts only when what follows "blob:" is itself on the app origin. A
  // new-window request is never Allow, even for app addresses.
  const bool app = on_origin(r.target, app_origin) ||
                   (r.target.substr(0, 5) == "blob:" && on_origin(r.target.substr(5), app_origin)) ||
                   r.target == "about:blank";
  if (app && !r.new_window) return NavigationVerdict::Allow;
  if (r.link_clicked && r.user_gesture && outside_address(r.target)) return NavigationVerdict::OpenOutside;
  return NavigationVerdict::Refuse;
}

}  // namespace velmora::host
