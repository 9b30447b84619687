/*
 * Decides whether a zone's daylight saving time is in force at a UTC tick count. It checks the two
 * change rules, finds each change's local time in the UTC date's year, and shifts that time to UTC
 * by the bias in force before the change. BiasAt adds the matching extra bias to Bias. A zone
 * without both change dates, or with a rule in any other form, is always on standard time.
 */
#include "runtime/win/locale/ZoneRules.h"

#include "runtime/win/locale/CivilTime.h"

#include <chrono>

namespace host::win {

namespace {

using namespace std::chrono;

// A wDay of 5 picks the last such weekday of the month; 1 to 4 pick that occurrence.
constexpr unsigned kLastWeekdayOfMonth = 5;

// The local clock's ticks of a change in the day-in-month form, in the given year.
std::int64_t LocalTicksOfChange(const SYSTEMTIME& iRule, int iYear) {
    // For example, March, wDay 2, Sunday, hour 2 gives the second Sunday of March at 02:00,
    // counted in ticks from 1601.
    const year_month yearMonth{year{iYear}, month{iRule.wMonth}};
    const weekday dayOfWeek{iRule.wDayOfWeek};
    const sys_days day = iRule.wDay >= kLastWeekdayOfMonth ? sys_days{yearMonth / dayOfWeek[last]}
                                                           : sys_days{yearMonth / dayOfWeek[iRule.wDay]};
    const sys_days firstDay{year{1601} / January / 1};
    const std::int64_t minutes = std::int64_t{iRule.wHour} * 60 + iRule.wMinute;
    return (day - firstDay).count() * static_cast<std::int64_t>(kTicksPerDay) +
           minutes * static_cast<std::int64_t>(kTicksPerMinute);
}

std::int64_t MinutesToTicks(std::int64_t iMinutes) {
    return iMinutes * static_cast<std::int64_t>(kTicksPerMinute);
}

bool IsValidChange(const SYSTEMTIME& iRule) {
    // wYear must be 0, so rules tied to an absolute year are refused.
    return iRule.wYear == 0 && iRule.wMonth >= 1 && iRule.wMonth <= 12 && iRule.wDayOfWeek < 7 &&
           iRule.wDay >= 1 && iRule.wDay <= kLastWeekdayOfMonth && iRule.wHour < 24 && iRule.wMinute < 60;
}

} // namespace

bool HasValidRules(const TIME_ZONE_INFORMATION& iZone) {
    // A zone with one month set and the other 0 reaches IsValidChange and fails it on month 0.
    if (iZone.DaylightDate.wMonth == 0 && iZone.StandardDate.wMonth == 0) {
        return true;
    }
    return IsValidChange(iZone.DaylightDate) && IsValidChange(iZone.StandardDate);
}

bool HasDaylightTime(const TIME_ZONE_INFORMATION& iZone) {
    return iZone.DaylightDate.wMonth != 0 && iZone.StandardDate.wMonth != 0;
}

bool IsDaylightTimeAt(const TIME_ZONE_INFORMATION& iZone, std::uint64_t iUtcTicks) {
    SYSTEMTIME utc{};
    // A malformed rule or ticks past the file-time limit count as standard time.
    if (!HasDaylightTime(iZone) || !HasValidRules(iZone) || !SystemTimeOfTicks(iUtcTicks, utc)) {
        return false;
    }
    // Daylight time begins at the standard clock's time of DaylightDate and ends at the daylight clock's
    // time of StandardDate.
    const auto now = static_cast<std::int64_t>(iUtcTicks);
    // UTC is local time plus bias. For New York, 02:00 plus 300 minutes begins daylight time at
    // 07:00 UTC, and 02:00 plus 240 minutes ends it at 06:00 UTC. MovedTicks keeps extreme biases
    // from overflowing.
    const std::int64_t begins = MovedTicks(LocalTicksOfChange(iZone.DaylightDate, utc.wYear),
                                           MinutesToTicks(std::int64_t{iZone.Bias} + iZone.StandardBias));
    const std::int64_t ends = MovedTicks(LocalTicksOfChange(iZone.StandardDate, utc.wYear),
                                         MinutesToTicks(std::int64_t{iZone.Bias} + iZone.DaylightBias));
    if (begins < ends) {
        return begins <= now && now < ends;
    }
    // Southern zones: daylight time spans the turn of the year.
    return now < ends || begins <= now;
}

std::int64_t BiasAt(const TIME_ZONE_INFORMATION& iZone, std::uint64_t iUtcTicks) {
    // Summed in 64 bits, so any LONG values a caller's zone holds fit.
    return std::int64_t{iZone.Bias} +
           (IsDaylightTimeAt(iZone, iUtcTicks) ? iZone.DaylightBias : iZone.StandardBias);
}

} // namespace host::win
