/*
 * Checks that run_on_startup_thread runs the work on a thread other than the caller's, with a
 * stack of 8 MiB and the name "context-create", and returns true. The locals are read right after
 * the call returns, so the test relies on the call waiting for the work to finish.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>
#include <string>

#include "common/startup_thread.hpp"

namespace velmora::host {
namespace {

TEST(StartupThread, RunsTheWorkOnANamedThreadWithAnEightMibStack) {
  const pthread_t caller = pthread_self();
  bool ran = false;
  bool other_thread = false;
  std::size_t stack = 0;
  char name[16] = {};
  // Deep enough that a small default stack would not do: 6 MiB on the stack.
  std::size_t touched = 0;
  const bool started = run_on_startup_thread([&] {
    ran = true;
    other_thread = !pthread_equal(pthread_self(), caller);
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    // Thread names on Linux hold at most 15 characters plus the terminating NUL, hence the 16-byte
    // buffer.
    pthread_getname_np(pthread_self(), name, sizeof name);
    // 6u << 20 is 6,291,456 bytes, more than a smaller stack could hold. volatile keeps the
    // writes, so every page really is touched.
    volatile char big[6u << 20];
    std::memset(const_cast<char*>(big), 1, sizeof big);
    touched = sizeof big;
  });
  EXPECT_TRUE(started);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(other_thread);
  EXPECT_EQ(stack, 8u * 1024 * 1024);
  EXPECT_STREQ(name, "context-create");
  EXPECT_EQ(touched, 6u << 20);
}

}  // namespace
}  // namespace velmora::host
