#pragma once

#include "win/WinTimeZone.h"

#include <cstdint>

namespace host::win {

// Either no daylight saving time (wMonth 0 in both dates) or two changes in the day-in-month form.
bool HasValidRules(const TIME_ZONE_INFORMATION& iZone);
bool HasDaylightTime(const TIME_ZONE_INFORMATION& iZone);
// Whether daylight saving time is in force at a UTC time, by the zone's rules of its year.
bool IsDaylightTimeAt(const TIME_ZONE_INFORMATION& iZone, std::uint64_t iUtcTicks);
// The bias in force at a UTC time: Bias plus StandardBias or DaylightBias, in 64 bits: a caller's zone
// may hold any values.
std::int64_t BiasAt(const TIME_ZONE_INFORMATION& iZone, std::uint64_t iUtcTicks);

} // namespace host::win
