#include "frame/timezones.h"

#include "common/json_writer.h"
#include "frame/zones.h"

#ifdef VELMORA_HAVE_CORE
#include <velmora/core/business_time.hpp>
#endif

namespace velmora::frame {

#ifdef VELMORA_HAVE_CORE

bool known_time_zone(std::string_view name) { return core::utc_offset(name, 0).has_value(); }

namespace {
// The zone names of the core's built-in tables, the same set the dashboard computes with.
void timezones(Call& call) {
  static const std::string answer = [] {
    JsonWriter w;
    w.begin_array();
    for (auto name : core::time_zone_names()) w.value(name);
    w.end_array();
    return w.take();
  }();
  call.res.set_header("Cache-Control", "private, max-age=3600");
  call.reply_text(200, answer);
}
}  // namespace

void install_timezones(Api& api) {
  api.on("GET /timezones", {.access = Access::signed_in(), .handle = timezones});
}

#else

// Without the core there is no zone table: the operation stays unbound and
// answers NOT_IMPLEMENTED, and zone names are checked for their form only.
bool known_time_zone(std::string_view) { return true; }
void install_timezones(Api&) {}

#endif

}  // namespace velmora::frame
