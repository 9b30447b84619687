#pragma once

#include "sdk/time/IDTimeTicks.h"
#include "win/WinTime.h"

#include <cstdint>

// The proleptic Gregorian calendar of Windows' file times: 100-nanosecond ticks since 1601-01-01 00:00.
namespace host::win {

// File times from here on are refused: the high bit of the 64 is never set.
inline constexpr std::uint64_t kFileTimeLimit = std::uint64_t{1} << 63;

// False for ticks at or beyond kFileTimeLimit.
bool SystemTimeOfTicks(std::uint64_t iTicks, SYSTEMTIME& oTime);
// False for fields out of range (wDayOfWeek is not looked at).
bool TicksOfSystemTime(const SYSTEMTIME& iTime, std::uint64_t& oTicks);
// Year 1601 to 30827, a month and a day that exist.
bool IsValidDate(const SYSTEMTIME& iTime);
bool IsValidTimeOfDay(const SYSTEMTIME& iTime);
std::uint64_t CurrentTicks();
// A tick count moved by a signed number of ticks, held at the ends of 64 bits where the sum would leave
// them: far outside the calendar either way, so comparisons and range checks still answer rightly.
std::int64_t MovedTicks(std::int64_t iTicks, std::int64_t iBy);

} // namespace host::win
