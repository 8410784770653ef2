#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/api.h"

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
};

std::vector<store::Migration> org_migrations();
void install_orgs(Api& api, Services& svc);
std::string create_org(store::Tx& tx, const NewOrg& org, const std::string& now_iso);

}  // namespace velmora::admin
