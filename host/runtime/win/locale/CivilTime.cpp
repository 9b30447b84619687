/*
 * Converts between 100-nanosecond ticks counted from 1601-01-01 and SYSTEMTIME fields on
 * std::chrono's proleptic Gregorian calendar. It can also read the current time as ticks and shift
 * a signed tick count with saturation. Fields are checked by IsValidDate and IsValidTimeOfDay
 * before TicksOfSystemTime converts them back. ZoneRules uses MovedTicks to shift change times by
 * biases of any size.
 */
#include "runtime/win/locale/CivilTime.h"

#include <chrono>
#include <limits>

namespace host::win {

namespace {

using namespace std::chrono;

// Day zero of the tick count: every day number is a difference from this date.
constexpr sys_days kFirstDay = sys_days{year{1601} / January / 1};
constexpr int kLastYear = 30827;

} // namespace

bool SystemTimeOfTicks(std::uint64_t iTicks, SYSTEMTIME& oTime) {
    if (iTicks >= kFileTimeLimit) {
        return false;
    }
    // Whole days go to the calendar and the remainder is the time of day. For example, one day's
    // ticks plus 90 minutes' ticks gives 1601-01-02 at 01:30.
    const sys_days day = kFirstDay + days{static_cast<days::rep>(iTicks / kTicksPerDay)};
    const year_month_day date{day};
    std::uint64_t rest = iTicks % kTicksPerDay;
    oTime.wYear = static_cast<WORD>(static_cast<int>(date.year()));
    oTime.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
    oTime.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
    // c_encoding counts from 0 for Sunday, the same order as wDayOfWeek.
    oTime.wDayOfWeek = static_cast<WORD>(weekday{day}.c_encoding());
    // Each step divides off one unit and keeps the remainder for the next. Ticks below a
    // millisecond are dropped.
    oTime.wHour = static_cast<WORD>(rest / (60 * kTicksPerMinute));
    rest %= 60 * kTicksPerMinute;
    oTime.wMinute = static_cast<WORD>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    oTime.wSecond = static_cast<WORD>(rest / (1000 * kTicksPerMillisecond));
    rest %= 1000 * kTicksPerMillisecond;
    oTime.wMilliseconds = static_cast<WORD>(rest / kTicksPerMillisecond);
    return true;
}

bool IsValidDate(const SYSTEMTIME& iTime) {
    // The calendar's month and day keep only the lowest byte of a larger value.
    if (iTime.wYear < 1601 || iTime.wYear > kLastYear || iTime.wMonth > 12 || iTime.wDay > 31) {
        return false;
    }
    // ok() refuses month 0, day 0 and days a month lacks, such as February 30, or February 29 in a
    // year that is not a leap year.
    return year_month_day{year{iTime.wYear}, month{iTime.wMonth}, day{iTime.wDay}}.ok();
}

bool IsValidTimeOfDay(const SYSTEMTIME& iTime) {
    // A second of 60 is refused, so leap seconds never convert.
    return iTime.wHour < 24 && iTime.wMinute < 60 && iTime.wSecond < 60 && iTime.wMilliseconds < 1000;
}

bool TicksOfSystemTime(const SYSTEMTIME& iTime, std::uint64_t& oTicks) {
    if (!IsValidDate(iTime) || !IsValidTimeOfDay(iTime)) {
        return false;
    }
    const sys_days day{year_month_day{year{iTime.wYear}, month{iTime.wMonth}, std::chrono::day{iTime.wDay}}};
    // Counts days from 1601-01-01. For example, 1601-01-02 at 12:00 gives day 1 and 720 minutes.
    const auto dayNumber = static_cast<std::uint64_t>((day - kFirstDay).count());
    const std::uint64_t minutes = std::uint64_t{iTime.wHour} * 60 + iTime.wMinute;
    const std::uint64_t milliseconds = std::uint64_t{iTime.wSecond} * 1000 + iTime.wMilliseconds;
    oTicks = dayNumber * kTicksPerDay + minutes * kTicksPerMinute + milliseconds * kTicksPerMillisecond;
    return true;
}

std::uint64_t CurrentTicks() {
    // In ticks since 1970 first: the system clock's own unit would overflow when counted from 1601.
    const auto sinceUnixEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const auto daysBeforeUnixEpoch =
        static_cast<std::uint64_t>((sys_days{year{1970} / January / 1} - kFirstDay).count());
    return daysBeforeUnixEpoch * kTicksPerDay + static_cast<std::uint64_t>(sinceUnixEpoch) * 10;
}

std::int64_t MovedTicks(std::int64_t iTicks, std::int64_t iBy) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    // Overflow is tested before the sum is taken, so the addition itself never overflows. For
    // example, the largest value minus 5, moved by 10, gives the largest value.
    if (iBy > 0 && iTicks > kMost - iBy)
        return kMost;
    if (iBy < 0 && iTicks < kLeast - iBy)
        return kLeast;
    return iTicks + iBy;
}

} // namespace host::win
