#pragma once
// Fixed identity of the desktop client, baked in at build time.
#include <string_view>

namespace velmora::host {

inline constexpr std::string_view kProductName = "Velmora Dashboard";
inline constexpr std::string_view kVersion = "1.4.20";
inline constexpr std::string_view kPackageName = "velmora-dashboard";
inline constexpr std::string_view kDescription = "Velmora — Dashboard desktop client";

struct WindowConfig {
  std::string_view label = "main";
  std::string_view title = "Velmora — Dashboard";
  int width = 1400;
  int height = 900;
  int min_width = 1024;
  int min_height = 700;
  bool resizable = true;
  // File drops into the web view and the absence of zoom shortcuts are the web view's own
  // defaults; the window test checks the shortcuts.
};

}  // namespace velmora::host
