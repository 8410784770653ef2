// velmora-dashboard: start-up of the desktop host.
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "common/app_context.hpp"
#include "common/bridge_scope.hpp"
#include "common/http_bridge.hpp"
#include "platform.hpp"

using namespace velmora::host;

namespace {

// The status a Rust-style panic would give; scripts around the host rely on it.
constexpr int kStartupFailure = 101;
constexpr std::size_t kContextStack = 8u << 20;  // 8 MiB

struct ContextJob {
  const HostSettings* settings;
  ContextResult result;
};

void* build_context_thread(void* arg) {
  pthread_setname_np(pthread_self(), "context-create");
  auto* job = static_cast<ContextJob*>(arg);
  job->result = build_app_context(*job->settings, embedded_site(), [](std::string_view line) {
    std::cerr << line << std::endl;
  });
  return nullptr;
}

// Building the context walks the whole site table; it gets its own large stack so
// that work never depends on how big the main thread's stack happens to be.
bool build_on_startup_thread(ContextJob& job) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_t thread;
  const bool created = pthread_attr_setstacksize(&attr, kContextStack) == 0 &&
                       pthread_create(&thread, &attr, build_context_thread, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!created) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto parsed = parse_arguments(args, [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  });
  if (!parsed.settings) {
    (parsed.exit_status == 0 ? std::cout : std::cerr) << parsed.message;
    return parsed.exit_status;
  }
  const HostSettings& settings = *parsed.settings;

  // The builder: the platform, the HTTP bridge and the command handler.
  auto platform = make_platform();
  HttpBridge bridge(BridgeScope(settings.service_host), make_curl_transport(64u << 20),
                    [p = platform.get()](std::function<void()> task) { p->post_to_ui(std::move(task)); });
  const CommandRouter commands(&bridge);

  ContextJob job{&settings, {}};
  if (!build_on_startup_thread(job)) {
    std::cerr << "unable to create thread with 8MiB stack" << std::endl;
    return kStartupFailure;
  }
  if (!job.result.context) {
    std::cerr << "velmora-dashboard: the generated context failed during creation: "
              << job.result.error << std::endl;
    return kStartupFailure;
  }

  const auto outcome = platform->run(*job.result.context, commands);
  if (!outcome.ok) {
    std::cerr << "error while running velmora-dashboard: " << outcome.error << std::endl;
    return kStartupFailure;
  }
  return 0;
}
