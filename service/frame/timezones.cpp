#include "frame/timezones.h"

namespace velmora::frame {

// The zone list belongs to the business-time rules of the core; until the core
// offers it the operation stays unbound and answers NOT_IMPLEMENTED.
void install_timezones(Api&) {}

}  // namespace velmora::frame
