#pragma once
#include <cstddef>
#include <functional>

namespace velmora::host {

inline constexpr std::size_t kStartupThreadStack = 8u << 20;  // 8 MiB
inline constexpr const char* kStartupThreadName = "context-create";

// Runs `work` on a fresh thread with an 8 MiB stack named "context-create" and waits for
// it. Returns false, without running `work`, when such a thread cannot be created.
bool run_on_startup_thread(const std::function<void()>& work);

}  // namespace velmora::host
