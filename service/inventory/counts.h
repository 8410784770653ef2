#pragma once
// Stock counts (stocktakes): how a branch's book stock is brought in line with
// the shelf. A branch has at most one open count; finalizing posts one
// stock_count movement per counted line (counted minus book stock at that
// moment) and stamps last_counted_at; cancelling moves nothing.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "inventory/quantity.h"

namespace velmora::inventory {

std::vector<store::Migration> count_migrations();
void install_counts(Api& api);

// Converts the quantities of an ingredient's count lines into a new unit (see catalog.cpp).
void convert_count_lines(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                         const std::string& from, const std::string& to);

// The steps behind the operations, for the demo shop's history.
struct CountScope {
  std::optional<std::string> category_id;
  std::vector<std::string> ingredient_ids;  // empty: by category, or the whole branch
};
struct CountedLine {
  std::string ingredient_id;
  std::optional<Milli> counted;
  std::optional<std::string> reason;
};
std::string start_count(store::Tx& tx, const std::string& org_id, const std::string& branch_id, const CountScope& scope,
                        const std::optional<std::string>& note, const std::string& by, const std::string& at);
void save_count_lines(store::Tx& tx, const std::string& org_id, const std::string& count_id,
                      const std::vector<CountedLine>& lines);
void finalize_count(store::Tx& tx, const std::string& org_id, const std::string& count_id, const std::string& by,
                    const std::string& at);

}  // namespace velmora::inventory
