#pragma once
#include "common/api.h"

namespace velmora::frame {
void install_auth(Api& api);
// What a successful sign-in answers: a fresh token and the user.
json signed_in_answer(const Services& svc, const Caller& caller);
}
