/*
 * Runs every loaded case through the native core and checks the tables themselves: each case must
 * give its expected outcome, each available operation must have cases, and a one-character change
 * must be caught.
 */
#include <gtest/gtest.h>

#include <set>

#include <velmora/core/dispatch.hpp>

#include "tests/vector_runner.hpp"

namespace velmora::core::testing {
namespace {

std::vector<VectorCase> all_cases() {
  std::vector<std::string> problems;
  auto cases = load_cases(VELMORA_CORE_VECTORS_DIR, problems);
  // Malformed files and cases fail the test without stopping it; the well-formed cases are still
  // returned.
  for (const auto& p : problems) ADD_FAILURE() << p;
  return cases;
}

TEST(CaseTables, EveryCaseGivesItsExpectedOutcome) {
  const auto cases = all_cases();
  // Catches an empty or wrong directory, which would otherwise pass with nothing checked.
  ASSERT_GT(cases.size(), 100u);
  for (const auto& c : cases)
    if (auto difference = mismatch(c)) ADD_FAILURE() << *difference;
}

TEST(CaseTables, EveryAvailableOperationHasCases) {
  std::set<std::string, std::less<>> covered;
  for (const auto& c : all_cases()) covered.insert(c.op);
  for (const auto name : operation_names())
    if (operation_available(name)) {
      EXPECT_TRUE(covered.contains(name)) << name << " has no case";
    }
}

// The runner must notice a single changed digit or message: otherwise the two builds
// could drift apart unseen.
TEST(CaseTables, ADeliberateDifferenceIsCaught) {
  auto cases = all_cases();
  ASSERT_FALSE(cases.empty());
  int caught = 0;
  for (auto c : cases) {
    if (c.op != "quantity_milli" && c.op != "bill_discount") continue;
    // Appending one digit makes the expected text one character longer, so a correct runner must
    // now report a difference.
    c.expected += c.expected.back() == '0' ? "1" : "0";
    if (mismatch(c)) ++caught;
    else ADD_FAILURE() << "not caught: " << c.name;
  }
  EXPECT_GT(caught, 10);
}

}  // namespace
}  // namespace velmora::core::testing
