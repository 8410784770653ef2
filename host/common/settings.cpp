/*
 * Builds host settings in layers: build-time defaults first, then the VELMORA_API_URL environment
 * value, then command-line flags, with later sources winning. Help, version and argument errors
 * end the launch with a message and no settings.
 */
#include "common/settings.hpp"

#include <sstream>

#include "common/identity.hpp"
#include "host_defaults.hpp"

namespace velmora::host {
namespace {

// Splits on any run of whitespace, so an empty or all-space list yields no items.
std::vector<std::string> split_list(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  std::string item;
  while (in >> item) out.push_back(item);
  return out;
}

}  // namespace

HostSettings default_settings() {
  HostSettings s;
  s.api_url = kDefaultApiUrl;
  s.service_host = kServiceHost;
  s.map_script_hosts = split_list(kMapScriptHosts);
  s.map_api_hosts = split_list(kMapApiHosts);
  s.tile_hosts = split_list(kTileHosts);
  return s;
}

std::string usage_text() {
  std::string text = "Usage: ";
  text += kPackageName;
  text += " [--api-url URL] [--help] [--version]\n"
          "  --api-url URL  base URL of the service API given to the dashboard\n"
          "                 (default: environment VELMORA_API_URL, else ";
  text += kDefaultApiUrl;
  text += ")\n";
  return text;
}

ArgumentsResult parse_arguments(std::span<const std::string_view> args, const EnvLookup& env) {
  ArgumentsResult result;
  HostSettings settings = default_settings();
  // An empty environment value is ignored, so it cannot blank out the default URL.
  if (auto from_env = env("VELMORA_API_URL"); from_env && !from_env->empty()) {
    settings.api_url = *from_env;
  }
  if (auto hooks = env("VELMORA_TEST_HOOKS"); hooks && *hooks == "1") settings.test_hooks = true;

  // Flags are read left to right, and a repeated --api-url keeps the last value. --help or
  // --version returns with exit status 0 and no settings as soon as it is reached.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto arg = args[i];
    if (arg == "--help" || arg == "-h") {
      result.message = usage_text();
      return result;
    }
    if (arg == "--version") {
      result.message = std::string(kPackageName) + " " + std::string(kVersion) + "\n";
      return result;
    }
    if (arg == "--api-url") {
      if (i + 1 >= args.size()) {
        result.message = "--api-url needs a URL\n" + usage_text();
        result.exit_status = 2;
        return result;
      }
      settings.api_url = std::string(args[++i]);
      continue;
    }
    if (arg.starts_with("--api-url=")) {
      // 10 is the length of "--api-url=". An empty value after the "=" is accepted as an empty
      // URL.
      settings.api_url = std::string(arg.substr(10));
      continue;
    }
    result.message = "unknown argument `" + std::string(arg) + "`\n" + usage_text();
    result.exit_status = 2;
    return result;
  }
  result.settings = std::move(settings);
  return result;
}

}  // namespace velmora::host
