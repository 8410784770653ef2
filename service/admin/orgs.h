#pragma once
// Organisations (shops): the operator's register, quick creation, opening a
// shop with its first branch and owner in one transaction, settings, logo and
// deletion.
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"
#include "frame/authz.h"

namespace velmora::admin {

struct NewOrg {
  std::string name;
  std::string slug;
  std::string currency_code = "EGP";
  double tax_rate = 0;
  bool tax_inclusive = true;
  std::string timezone = "Africa/Cairo";
  std::string signup_source = "velmora";
  std::optional<std::string> background_color;
  std::optional<std::string> template_key;  // cafe | restaurant
  bool is_active = true;
  // What its roles start with; the demo shop keeps the catalogue's defaults.
  frame::StartingRules rules = frame::StartingRules::NewShop;
};

std::vector<store::Migration> org_migrations();
void install_orgs(Api& api, Services& svc);
// Creates the organisation with its roles; answers its id.
std::string create_org(store::Tx& tx, const NewOrg& org, const std::string& now_iso);

// A rate as stored: a fraction rounded to 6 decimals (14.125 % is 0.14125).
double stored_rate(double fraction);

}  // namespace velmora::admin
