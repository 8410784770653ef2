#pragma once
// Every core operation reports malformed arguments as a value, never by throwing: the
// WebAssembly build has no exceptions at all, and the native build must behave the same.
#include <string>
#include <utility>
#include <variant>

namespace velmora::core {

struct Failure {
  std::string message;
};

// Messages shared by several operations; callers may compare against them.
inline constexpr const char* kExpectedWholeNumber = "expected a whole number in range";
inline constexpr const char* kExpectedFiniteNumber = "expected a finite number";
inline constexpr const char* kExpectedDecimalString = "expected a decimal string";
inline constexpr const char* kExpectedDate = "expected a YYYY-MM-DD date";
inline constexpr const char* kEpochOutOfRange = "epoch milliseconds out of range";
inline constexpr const char* kUnknownTimeZone = "unknown time zone, or one this build leaves out";

template <class T>
class Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *std::get_if<0>(&state_); }
  T& value() & { return *std::get_if<0>(&state_); }
  T&& value() && { return std::move(*std::get_if<0>(&state_)); }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }
  const Failure& failure() const { return *std::get_if<1>(&state_); }
  const std::string& message() const { return failure().message; }

 private:
  std::variant<T, Failure> state_;
};

}  // namespace velmora::core
