#pragma once
// Transfers between two locations of one organisation. Each action is the core's
// `transfer_step` for the transfer's status: taken only by someone who works at
// the side's branch and holds the step's permission there. The status is checked
// and moved in one statement, so of two people acting at once one succeeds and
// the other is told the step is no longer open. Dispatch posts `transfer_out` at
// the source (valued at its cost), receive posts `transfer_in` of what arrived at
// the destination; cancelling a dispatched transfer puts the stock back.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "inventory/quantity.h"

namespace velmora::inventory {

std::vector<store::Migration> transfer_migrations();
void install_transfers(Api& api);

void convert_transfer_lines(store::Tx& tx, const std::string& org_id, const std::string& ingredient_id,
                            const std::string& from, const std::string& to);

// The steps behind the operations, for the demo shop's history. Each checks the
// status it moves from and throws the service's refusal otherwise.
struct TransferLine {
  std::string ingredient_id;
  Milli quantity = 0;
};
std::string create_transfer(store::Tx& tx, const std::string& org_id, const std::string& source,
                            const std::string& destination, bool request, const std::vector<TransferLine>& lines,
                            const std::optional<std::string>& note, const std::string& by, const std::string& at);
void dispatch_transfer(store::Tx& tx, const std::string& org_id, const std::string& transfer_id, const std::string& by,
                       const std::string& at);
struct Arrived {
  std::string line_id;
  Milli quantity = 0;
  std::optional<std::string> note;
};
void receive_transfer(store::Tx& tx, const std::string& org_id, const std::string& transfer_id,
                      const std::vector<Arrived>& lines, const std::string& by, const std::string& at);
void cancel_transfer(store::Tx& tx, const std::string& org_id, const std::string& transfer_id,
                     const std::optional<std::string>& note, const std::string& by, const std::string& at);
void accept_transfer(store::Tx& tx, const std::string& org_id, const std::string& transfer_id,
                     const std::vector<TransferLine>& lines, const std::string& by, const std::string& at);

}  // namespace velmora::inventory
