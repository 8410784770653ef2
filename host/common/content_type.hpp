#pragma once
#include <string_view>

namespace velmora::host {

// Content type for a site file, chosen by its extension (case-insensitive).
// Unknown extensions get application/octet-stream so the web view never sniffs them.
std::string_view content_type_for(std::string_view path);

bool is_html_content_type(std::string_view content_type);

}  // namespace velmora::host
