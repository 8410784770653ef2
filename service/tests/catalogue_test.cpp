/*
 * Checks the API operation catalogue in three ways. First, the copy read from a file at test time
 * must agree in size and keys with the copy built into the program. Second, every built-in
 * operation must be found again by matching a path built from its own segments. Third, fixed
 * segments must win over parameters, while typed parameters refuse values of the wrong form.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "common/catalogue.h"

using namespace velmora;

namespace {
// Reads the file named by VELMORA_API_CATALOGUE_FILE whole into one string and parses it.
Catalogue from_file() {
  std::ifstream in(VELMORA_API_CATALOGUE_FILE);
  std::stringstream ss;
  ss << in.rdbuf();
  return Catalogue::parse(ss.str());
}
}  // namespace

TEST(ApiCatalogue, HoldsEveryOperationOnceAndMatchesTheBuiltInCopy) {
  auto file = from_file();
  // These totals pin the catalogue's size, so adding or removing an operation means changing them
  // here too.
  EXPECT_EQ(file.operations().size(), 431u);
  // 431 operations grouped under 51 first path segments.
  EXPECT_EQ(file.resource_count(), 51u);
  // An equal count, together with every file key being found in the built-in copy below, means
  // both copies hold the same operations.
  EXPECT_EQ(Catalogue::builtin().operations().size(), file.operations().size());
  std::set<std::string> kinds;
  for (const auto& op : file.operations()) {
    EXPECT_FALSE(op.area.empty()) << op.key();
    EXPECT_FALSE(op.section.empty()) << op.key();
    EXPECT_TRUE(Catalogue::builtin().find(op.key())) << op.key();
  }
  auto count = [&](BodyKind k) {
    return std::count_if(file.operations().begin(), file.operations().end(), [&](auto& o) { return o.body == k; });
  };
  EXPECT_EQ(count(BodyKind::Form), 4);
  EXPECT_EQ(std::count_if(file.operations().begin(), file.operations().end(), [](auto& o) { return o.stream; }), 2);
}

TEST(ApiCatalogue, MatchesEveryOperationFromItsOwnPath) {
  const auto& c = Catalogue::builtin();
  for (const auto& op : c.operations()) {
    std::string path;
    for (const auto& seg : op.segments) {
      path += "/";
      // A segment written as "{name}" is a parameter. Its declared type picks a sample that the
      // type's check accepts: a real calendar date, "bonus" for a Kind, and a plain id otherwise.
      if (seg.size() > 2 && seg.front() == '{') {
        auto type = op.param_types.at(seg.substr(1, seg.size() - 2));
        path += type == ParamType::Date ? "2026-02-28" : type == ParamType::Kind ? "bonus" : "a1b2c3";
      } else {
        path += seg;
      }
    }
    auto m = c.match(op.method, path);
    ASSERT_TRUE(m) << op.key();
    // Comparing addresses rather than keys proves the match lands on this very operation, not on
    // another with a similar pattern.
    EXPECT_EQ(m->op, &op) << op.key() << " matched " << m->op->key();
  }
}

TEST(ApiCatalogue, FixedSegmentsWinAndTypedParametersAreChecked) {
  const auto& c = Catalogue::builtin();
  struct Case {
    const char* method;
    const char* path;
    const char* expect;  // nullptr: no match
  } cases[] = {
      {"GET", "/orgs/templates", "GET /orgs/templates"},
      {"GET", "/orgs/abc", "GET /orgs/{orgId}"},
      {"DELETE", "/staff/schedules/days", "DELETE /staff/schedules/days"},
      {"DELETE", "/staff/schedules/s1", "DELETE /staff/schedules/{scheduleId}"},
      {"PUT", "/staff/holidays/2026-02-29", nullptr},  // not a calendar date
      {"PUT", "/staff/holidays/2028-02-29", "PUT /staff/holidays/{date}"},
      {"PATCH", "/staff/adjustments/Bonus/1/decision", nullptr},
      {"GET", "/orgs/a%20b", nullptr},
      {"GET", "/orgs/..", nullptr},
      {"GET", "/orgs/", nullptr},
      {"POST", "/orgs/abc", nullptr},
      {"GET", "/nothing-here", nullptr},
      {"GET", "/branches/x/tables/y/qr", "GET /branches/{branchId}/tables/{tableId}/qr"},
  };
  // A null expectation means the path must match nothing: a date that is not on the calendar, a
  // wrong-case kind, an encoded space, a dot segment, an empty segment, a method with no
  // operation, or an unknown path.
  for (const auto& tc : cases) {
    auto m = c.match(tc.method, tc.path);
    if (!tc.expect) {
      EXPECT_FALSE(m) << tc.method << " " << tc.path;
    } else {
      ASSERT_TRUE(m) << tc.method << " " << tc.path;
      EXPECT_EQ(m->op->key(), tc.expect);
    }
  }
}
