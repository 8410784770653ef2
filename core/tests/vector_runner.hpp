#pragma once
// Runs the shared case tables against the native library. The WebAssembly twin of this
// runner is site/frame/core/vectors.test.ts; both compare exact outcome text.
#include <optional>
#include <string>
#include <vector>

#include <velmora/core/json.hpp>

namespace velmora::core::testing {

struct VectorCase {
  std::string file;
  std::string name;
  std::string op;
  std::string args_text;
  std::string expected;  // encoded outcome: kind letter + text
};

// nullopt with `problem` set when the case itself is malformed.
std::optional<VectorCase> read_case(const Json& c, const std::string& file, std::string& problem);
std::vector<VectorCase> load_cases(const std::string& directory, std::vector<std::string>& problems);
// A description of the difference, or nullopt when the core answers as expected.
std::optional<std::string> mismatch(const VectorCase& c);

}  // namespace velmora::core::testing
