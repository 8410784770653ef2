/*
 * Checks that one named operation turns its encoded arguments into the expected encoded outcome.
 */
#include <gtest/gtest.h>

#include <velmora/core/dispatch.hpp>

namespace velmora::core {
namespace {

TEST(Dispatch, AnswersAKnownOperation) {
  EXPECT_EQ(call_encoded("quantity_milli", "[1.2345]"), "v1235");
}

}  // namespace
}  // namespace velmora::core
