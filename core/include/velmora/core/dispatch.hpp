#pragma once
// The one entry every caller outside C++ goes through: an operation name and its positional
// arguments as a JSON array text in, one outcome out.
#include <string>
#include <string_view>
#include <vector>

namespace velmora::core {

enum class OutcomeKind : char {
  value = 'v',    // `text` holds the result as JSON
  null = 'n',     // the figure is not defined for these inputs; `text` is empty
  refusal = 'r',  // the rule says no; `text` holds the refusal value as JSON
  failure = 'f',  // malformed arguments; `text` holds the message
};

struct Outcome {
  OutcomeKind kind = OutcomeKind::null;
  std::string text;

  bool operator==(const Outcome&) const = default;
};

inline constexpr const char* kNotAvailable = "operation not available in this build";

Outcome call(std::string_view operation, std::string_view arguments_json);

// The outcome as one text: its kind letter followed by `text` ("v1235", "n",
// "r{...}", "fexpected a decimal string"). This is what crosses the WebAssembly boundary.
std::string encode_outcome(const Outcome& outcome);
std::string call_encoded(std::string_view operation, std::string_view arguments_json);

// Every operation the core knows, in alphabetical order, available or not.
std::vector<std::string_view> operation_names();
bool operation_available(std::string_view operation);

}  // namespace velmora::core
