#pragma once
// The demo shop's administration: two more shops (one signed itself up, one is
// switched off), the "Shift lead" role held by three cashiers, review flags of
// every reason, Zamalek's tablets and activation codes, and the client-version log.
#include "seed/demo_shop.h"

namespace velmora::admin {

void seed_demo_admin(store::Tx& tx, Services& svc, const seed::DemoShop& shop);

}  // namespace velmora::admin
