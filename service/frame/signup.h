#pragma once
// Self sign-up of a new shop: a one-time code to the owner's WhatsApp, a short-lived
// sign-up token for a verified number, then the shop, its first branch and its owner.
#include <functional>
#include <string>
#include <vector>

#include "common/api.h"

namespace velmora::frame {

// How long each step stays open, and how often a number may ask.
struct SignupRules {
  std::int64_t code_ttl_ms = 10 * 60 * 1000;
  std::int64_t resend_after_ms = 60 * 1000;
  int codes_per_hour = 5;
  int wrong_tries = 5;  // the last allowed wrong try locks the code
  std::int64_t token_ttl_ms = 30 * 60 * 1000;
};

// Where one-time codes leave the service. A messaging provider plugs in here; with
// test switches on, codes go to the outbox the switches read. Without either the
// sender is empty and asking for a code answers 503.
using CodeSender = std::function<void(const std::string& canonical_phone, const std::string& code)>;
CodeSender outbox_sender(Services& svc);

std::vector<store::Migration> signup_migrations();
std::vector<store::RenamedMigration> signup_renamed_migrations();
void install_signup(Api& api, Services& svc, CodeSender send, SignupRules rules = {});

}  // namespace velmora::frame
