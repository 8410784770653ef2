#include "pack/script_blocks.hpp"

#include <sodium.h>

#include <cctype>

#include "common/base64.hpp"

namespace velmora::host::pack {
namespace {

bool starts_with_ci(std::string_view text, std::size_t at, std::string_view word) {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  }
  return true;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The HTML parser turns CR LF and lone CR into LF before scripts see their text.
std::string normalise_newlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Reads the attributes of a start tag from `at` (just after "<script"); returns the
// position after '>' and whether a src attribute was present, or npos if the tag never ends.
std::size_t read_script_tag(std::string_view html, std::size_t at, bool& has_src) {
  has_src = false;
  std::size_t i = at;
  while (i < html.size()) {
    while (i < html.size() && (is_space(html[i]) || html[i] == '/')) ++i;
    if (i >= html.size()) return std::string_view::npos;
    if (html[i] == '>') return i + 1;
    const std::size_t name_start = i;
    while (i < html.size() && !is_space(html[i]) && html[i] != '=' && html[i] != '>' &&
           html[i] != '/') {
      ++i;
    }
    std::string name(html.substr(name_start, i - name_start));
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "src") has_src = true;
    while (i < html.size() && is_space(html[i])) ++i;
    if (i < html.size() && html[i] == '=') {
      ++i;
      while (i < html.size() && is_space(html[i])) ++i;
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        const char quote = html[i];
        const auto close = html.find(quote, i + 1);
        if (close == std::string_view::npos) return std::string_view::npos;
        i = close + 1;
      } else {
        while (i < html.size() && !is_space(html[i]) && html[i] != '>') ++i;
      }
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::vector<std::string> inline_scripts(std::string_view html) {
  std::vector<std::string> scripts;
  std::size_t i = 0;
  while (i < html.size()) {
    const auto lt = html.find('<', i);
    if (lt == std::string_view::npos) break;
    if (html.compare(lt, 4, "<!--") == 0) {
      const auto end = html.find("-->", lt + 4);
      if (end == std::string_view::npos) break;
      i = end + 3;
      continue;
    }
    if (!starts_with_ci(html, lt + 1, "script") || lt + 7 >= html.size() ||
        !(is_space(html[lt + 7]) || html[lt + 7] == '>' || html[lt + 7] == '/')) {
      i = lt + 1;
      continue;
    }
    bool has_src = false;
    const auto body_start = read_script_tag(html, lt + 7, has_src);
    if (body_start == std::string_view::npos) break;
    std::size_t body_end = body_start;
    while (true) {
      body_end = html.find('<', body_end);
      if (body_end == std::string_view::npos || starts_with_ci(html, body_end + 1, "/script")) break;
      ++body_end;
    }
    if (body_end == std::string_view::npos) body_end = html.size();
    if (!has_src) scripts.push_back(normalise_newlines(html.substr(body_start, body_end - body_start)));
    i = body_end;
  }
  return scripts;
}

std::string script_digest(std::string_view bytes) {
  unsigned char hash[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  return "sha256-" +
         base64_encode(std::string_view(reinterpret_cast<const char*>(hash), sizeof hash));
}

}  // namespace velmora::host::pack
