// velmora-dashboard: start-up of the desktop host.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "common/app_context.hpp"
#include "common/bridge_scope.hpp"
#include "common/http_bridge.hpp"
#include "common/startup_thread.hpp"
#include "platform.hpp"

using namespace velmora::host;

namespace {

// The status scripts around the host expect from a failed start.
constexpr int kStartupFailure = 101;

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], so args holds only the options given after the program name.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  // Settings come from these arguments plus environment lookups; the callback returns nullopt for
  // an unset variable and a copy of its value otherwise.
  const auto parsed = parse_arguments(args, [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
  // No settings means parsing ended the run itself: a zero status prints the message to stdout,
  // any other status prints it to stderr, and that status is returned.
  if (!parsed.settings) {
    (parsed.exit_status == 0 ? std::cout : std::cerr) << parsed.message;
    return parsed.exit_status;
  }
  const HostSettings& settings = *parsed.settings;

  // The builder: the platform, the HTTP bridge and the command handler.
  auto platform = make_platform();
  // The transport's response limit is 64u << 20 = 67,108,864 bytes, and each finished transfer
  // reaches the bridge as a task posted to the platform's UI loop.
  HttpBridge bridge(BridgeScope(settings.service_host), make_curl_transport(64u << 20),
                    [p = platform.get()](std::function<void()> task) { p->post_to_ui(std::move(task)); });
  const CommandRouter commands(&bridge);

  ContextResult built;
  // build_app_context runs inside run_on_startup_thread, and built is filled through the captured
  // reference before it is checked below.
  const bool ran = run_on_startup_thread([&] {
    built = build_app_context(settings, embedded_site(),
                              [](std::string_view line) { std::cerr << line << std::endl; });
  });
  if (!ran) {
    std::cerr << "unable to create thread with 8MiB stack" << std::endl;
    return kStartupFailure;
  }
  if (!built.context) {
    std::cerr << "velmora-dashboard: the generated context failed during creation: "
              << built.error << std::endl;
    return kStartupFailure;
  }

  const auto outcome = platform->run(*built.context, commands);
  if (!outcome.ok) {
    std::cerr << "error while running velmora-dashboard: " << outcome.error << std::endl;
    return kStartupFailure;
  }
  return 0;
}
