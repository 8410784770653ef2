#pragma once
#include "common/api.h"

namespace velmora::frame {
void install_auth(Api& api);
}
