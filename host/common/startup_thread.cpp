#include "common/startup_thread.hpp"

#include <pthread.h>

namespace velmora::host {
namespace {

void* startup_entry(void* arg) {
  pthread_setname_np(pthread_self(), kStartupThreadName);
  (*static_cast<const std::function<void()>*>(arg))();
  return nullptr;
}

}  // namespace

// Building the context walks the whole site table; it gets its own large stack so that
// work never depends on how big the main thread's stack happens to be.
bool run_on_startup_thread(const std::function<void()>& work) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_t thread;
  const bool created =
      pthread_attr_setstacksize(&attr, kStartupThreadStack) == 0 &&
      pthread_create(&thread, &attr, startup_entry, const_cast<std::function<void()>*>(&work)) == 0;
  pthread_attr_destroy(&attr);
  if (!created) return false;
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace velmora::host
