#pragma once
// The one seam between the host and a windowing system. A backend opens the window
// described by the context, serves the site from it and routes page commands.
#include <functional>
#include <memory>
#include <string>

#include "common/app_context.hpp"
#include "common/commands.hpp"

namespace velmora::host {

struct RunOutcome {
  bool ok = false;
  std::string error;  // why the event loop or the window could not run
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Thread-safe: queues `task` to run on the UI thread.
  virtual void post_to_ui(std::function<void()> task) = 0;

  // Creates the window and runs the event loop until the window closes.
  virtual RunOutcome run(const AppContext& context, const CommandRouter& commands) = 0;
};

// Implemented once per operating system (linux/, later macos/).
std::unique_ptr<Platform> make_platform();

}  // namespace velmora::host
