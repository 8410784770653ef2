#pragma once
// What the window does with a navigation the page asks for. The dashboard lives
// on its own scheme; the one way out is a link the person clicked to an outside
// address, which opens in their browser while the window stays where it was.
// Scripted location changes, dropped files and second windows go nowhere.
#include <string_view>

namespace velmora::host {

enum class NavigationVerdict {
  Allow,        // stays in the window: the app's own addresses
  OpenOutside,  // handed to the system browser; the window does not move
  Refuse,       // ignored
};

struct NavigationRequest {
  std::string_view target;     // the address asked for
  bool link_clicked = false;   // a link was activated...
  bool user_gesture = false;   // ...by the person, not by a script
  bool new_window = false;     // window.open or target=_blank
};

// `app_origin` is the app scheme's origin ("velmora://app"). Answers Allow for
// the app's own addresses and blob: addresses it made (downloads), OpenOutside
// for an https: or mailto: link the person clicked, Refuse for everything else.
NavigationVerdict decide_navigation(const NavigationRequest& request, std::string_view app_origin);

}  // namespace velmora::host
