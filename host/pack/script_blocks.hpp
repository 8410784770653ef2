#pragma once
// Finds the scripts of a site whose digests the policy must list.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::host::pack {

// Text of every inline <script> element (one without a src attribute) of an HTML
// document, as the browser will hash it: line breaks normalised to LF.
std::vector<std::string> inline_scripts(std::string_view html);

// "sha256-<base64>" of the bytes.
std::string script_digest(std::string_view bytes);

}  // namespace velmora::host::pack
