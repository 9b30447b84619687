#pragma once

#include "win/WinTimeZone.h"

#include <vector>

namespace host::win {

struct NamedZone {
    const char* name; // IANA name
    TIME_ZONE_INFORMATION information;
};

// The zones the host knows.
const std::vector<NamedZone>& BuiltInZones();

} // namespace host::win
