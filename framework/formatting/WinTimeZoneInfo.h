#pragma once

#include "sdk/base/PMTypes.h"

namespace kx::formatting {

// The user's zone's standard offset from UTC in seconds, east positive (Central Europe +3600, New York
// -18000), whatever daylight saving time does; 0 when Windows cannot tell.
int64 GetTimeZoneInfo();

} // namespace kx::formatting
