#pragma once
// The demo shop's menu (see demo.cpp), seeded after the ingredient catalogue.
#include "seed/demo_shop.h"

namespace velmora::menu {

void seed_demo_menu(store::Tx& tx, Services& svc, const seed::DemoShop& shop);

}  // namespace velmora::menu
