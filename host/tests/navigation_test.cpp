// Where the window lets the page go.
#include <gtest/gtest.h>

#include "common/navigation.hpp"

namespace {

using velmora::host::decide_navigation;
using velmora::host::NavigationRequest;
using velmora::host::NavigationVerdict;

TEST(Navigation, OnlyTheAppsOwnAddressesStayAndOnlyAClickedLinkLeaves) {
  constexpr auto kAllow = NavigationVerdict::Allow;
  constexpr auto kOut = NavigationVerdict::OpenOutside;
  constexpr auto kRefuse = NavigationVerdict::Refuse;
  struct Case {
    const char* target;
    bool link, gesture, new_window;
    NavigationVerdict verdict;
  } cases[] = {
      {"velmora://app/", false, false, false, kAllow},
      {"velmora://app/orders?page=2", false, false, false, kAllow},
      {"velmora://app", false, false, false, kAllow},
      {"blob:velmora://app/3f2a-4b", false, false, false, kAllow},  // a download the page made
      {"about:blank", false, false, false, kAllow},
      {"velmora://application/", false, false, false, kRefuse},  // not the app's origin
      {"velmora://app.evil/", false, false, false, kRefuse},
      {"velmora://app/", true, true, true, kRefuse},  // no second window, even of the app
      {"https://example.com/terms", true, true, false, kOut},
      {"https://example.com/terms", true, true, true, kOut},  // target=_blank clicked by the person
      {"mailto:help@example.com", true, true, false, kOut},
      {"https://example.com/", false, false, false, kRefuse},  // location = … from a script
      {"https://example.com/", true, false, false, kRefuse},  // a script's click()
      {"https://example.com/", false, true, true, kRefuse},  // window.open
      {"http://example.com/", true, true, false, kRefuse},  // only secure addresses leave
      {"file:///home/someone/menu.csv", false, false, false, kRefuse},  // a dropped file
      {"file:///etc/passwd", true, true, false, kRefuse},
      {"javascript:alert(1)", true, true, false, kRefuse},
      {"blob:https://example.com/x", false, false, false, kRefuse},
      {"", false, false, false, kRefuse},
  };
  for (const auto& c : cases) {
    NavigationRequest r{c.target, c.link, c.gesture, c.new_window};
    EXPECT_EQ(decide_navigation(r, "velmora://app"), c.verdict)
        << c.target << " link=" << c.link << " gesture=" << c.gesture << " new_window=" << c.new_window;
  }
}

}  // namespace
