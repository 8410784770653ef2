#pragma once
#include <ostream>

#include "common/api.h"

namespace velmora::seed {

// On an empty database, seeds the demo shop and prints its accounts once.
// Returns false when the database already held data (nothing is changed).
bool demo(Services& svc, std::ostream& out);

// On a database without any account, creates the first operator account and
// prints its password once.
bool first_operator(Services& svc, std::ostream& out);

}  // namespace velmora::seed
