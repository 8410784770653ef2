#pragma once
// Stock on its way to a branch, as the replenishment rule counts it: dispatched
// transfers are in transit; open purchase orders (what remains of them) and
// requested or draft transfers are inbound. In the ingredient's unit.
#include <map>
#include <string>

#include "inventory/quantity.h"
#include "store/database.h"

namespace velmora::inventory {

struct Incoming {
  Milli in_transit = 0;
  Milli open_inbound = 0;
};

// By ingredient id.
std::map<std::string, Incoming> incoming_to(store::Tx& tx, const std::string& org_id, const std::string& branch_id);

// What draft transfers already set aside at a sending location, by ingredient id.
std::map<std::string, Milli> drafted_out(store::Tx& tx, const std::string& org_id, const std::string& branch_id);

}  // namespace velmora::inventory
