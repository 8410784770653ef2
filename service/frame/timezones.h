/*
 * Declares the installer for the time zone listing route.
 */
#pragma once
#include "common/api.h"

namespace velmora::frame {
void install_timezones(Api& api);
}
