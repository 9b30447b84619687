/*
 * Checks the host's time-zone functions under zones chosen through RegionalSettingsScope. It
 * covers GetTimeZoneInformation's bias and its answer about which time is in force, and
 * SystemTimeToTzSpecificLocalTime both for the user's zone (a null zone argument) and for
 * hand-built TIME_ZONE_INFORMATION values. It also checks the requests these calls must refuse.
 * Times are turned into FILETIME tick counts through SystemTimeToFileTime so that differences can
 * be taken in 100-nanosecond ticks. The clock cases pin each daylight-time switch one second or
 * one minute before the change and at the change itself.
 */
#include "win/WinTimeZone.h"
#include "runtime/win/WinCallFailures.h"
#include "tests/support/RegionalSettingsScope.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

namespace {

// Joins the two DWORD halves into one count of 100-ns ticks.
std::uint64_t Ticks(const FILETIME& iTime) {
    return (std::uint64_t{iTime.dwHighDateTime} << 32) | iTime.dwLowDateTime;
}

// Leaves out wDayOfWeek and wMilliseconds, so the expected cases can leave the day of week at 0.
auto ClockFields(const SYSTEMTIME& iTime) {
    return std::make_tuple(iTime.wYear, iTime.wMonth, iTime.wDay, iTime.wHour, iTime.wMinute, iTime.wSecond);
}

struct ZoneCase {
    const char* zone;
    LONG bias;
    bool hasDaylightTime;
};

class WinTimeZoneTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(WinTimeZoneTest, AnswersTheZonesBiasAndWhichTimeIsInForce) {
    const ZoneCase& c = GetParam();
    RegionalSettingsScope settings("en_US", c.zone);
    TIME_ZONE_INFORMATION zone{};
    // Bias is the number of minutes added to local time to reach UTC, so zones east of UTC have
    // negative values, for example -330 for Kolkata at UTC+5:30.
    const DWORD answer = GetTimeZoneInformation(&zone);
    EXPECT_EQ(zone.Bias, c.bias);
    if (!c.hasDaylightTime) {
        // A zone without daylight time answers TIME_ZONE_ID_UNKNOWN whatever today's date is.
        EXPECT_EQ(answer, TIME_ZONE_ID_UNKNOWN);
        return;
    }
    // Which time is in force depends on today; the zone's local clock today must agree with the answer.
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    GetSystemTime(&utc);
    ASSERT_EQ(SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local), TRUE);
    FILETIME utcTicks{};
    FILETIME localTicks{};
    ASSERT_EQ(SystemTimeToFileTime(&utc, &utcTicks), TRUE);
    ASSERT_EQ(SystemTimeToFileTime(&local, &localTicks), TRUE);
    // 600,000,000 ticks of 100 ns make one minute. The offset is then compared with the daylight
    // offset -(Bias + DaylightBias). For example, with Bias -60 and DaylightBias -60, a local
    // clock 120 minutes ahead means daylight time, and any other offset means standard time.
    const std::int64_t minutesAhead =
        (static_cast<std::int64_t>(Ticks(localTicks)) - static_cast<std::int64_t>(Ticks(utcTicks))) /
        600'000'000;
    const DWORD expected =
        minutesAhead == -(zone.Bias + zone.DaylightBias) ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
    EXPECT_EQ(answer, expected);
}

// The name generator removes '/' because gtest parameter names may only hold letters, digits and
// underscores, so Europe/Berlin becomes EuropeBerlin.
INSTANTIATE_TEST_SUITE_P(Zones, WinTimeZoneTest,
                         testing::Values(ZoneCase{"UTC", 0, false}, ZoneCase{"Europe/Berlin", -60, true},
                                         ZoneCase{"America/New_York", 300, true},
                                         ZoneCase{"Asia/Kolkata", -330, false}),
                         [](const auto& iInfo) {
                             std::string name = iInfo.param.zone;
                             std::erase(name, '/');
                             return name;
                         });

struct LocalTimeCase {
    const char* zone;
    SYSTEMTIME utc;
    SYSTEMTIME local;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing case as
// its zone and UTC time instead of raw bytes.
void PrintTo(const LocalTimeCase& iCase, std::ostream* oStream) {
    *oStream << iCase.zone << " " << iCase.utc.wYear << "-" << iCase.utc.wMonth << "-" << iCase.utc.wDay
             << " " << iCase.utc.wHour << ":" << iCase.utc.wMinute;
}

class WinLocalTimeTest : public testing::TestWithParam<LocalTimeCase> {};

TEST_P(WinLocalTimeTest, TheUsersZoneGivesTheLocalClock) {
    const LocalTimeCase& c = GetParam();
    RegionalSettingsScope settings("en_US", c.zone);
    SYSTEMTIME local{};
    ASSERT_EQ(SystemTimeToTzSpecificLocalTime(nullptr, &c.utc, &local), TRUE);
    EXPECT_EQ(ClockFields(local), ClockFields(c.local));
}

// The Kolkata case crosses into the next year (20:00 UTC plus 5:30 is 01:30 on 1 January), and New
// York's first case goes back a day (03:00 UTC minus 5 hours). In November, 05:59 UTC is 01:59
// daylight time and 06:00 UTC is 01:00 standard time, so that local hour repeats. In March, local
// times from 02:00 to 02:59 never appear.
INSTANTIATE_TEST_SUITE_P(
    Clocks, WinLocalTimeTest,
    testing::Values(
        LocalTimeCase{"UTC", {2026, 7, 0, 1, 12, 0, 0, 0}, {2026, 7, 0, 1, 12, 0, 0, 0}},
        LocalTimeCase{"Asia/Kolkata", {2026, 12, 0, 31, 20, 0, 0, 0}, {2027, 1, 0, 1, 1, 30, 0, 0}},
        LocalTimeCase{"Europe/Berlin", {2026, 1, 0, 2, 14, 4, 0, 0}, {2026, 1, 0, 2, 15, 4, 0, 0}},
        LocalTimeCase{"Europe/Berlin", {2026, 7, 0, 1, 12, 0, 0, 0}, {2026, 7, 0, 1, 14, 0, 0, 0}},
        // Summer time begins on the last Sunday of March at 01:00 UTC and ends on the last Sunday of
        // October at 01:00 UTC.
        LocalTimeCase{"Europe/Berlin", {2026, 3, 0, 29, 0, 59, 59, 0}, {2026, 3, 0, 29, 1, 59, 59, 0}},
        LocalTimeCase{"Europe/Berlin", {2026, 3, 0, 29, 1, 0, 0, 0}, {2026, 3, 0, 29, 3, 0, 0, 0}},
        LocalTimeCase{"Europe/Berlin", {2026, 10, 0, 25, 0, 59, 59, 0}, {2026, 10, 0, 25, 2, 59, 59, 0}},
        LocalTimeCase{"Europe/Berlin", {2026, 10, 0, 25, 1, 0, 0, 0}, {2026, 10, 0, 25, 2, 0, 0, 0}},
        // New York: the second Sunday of March at 07:00 UTC, the first Sunday of November at 06:00 UTC.
        LocalTimeCase{"America/New_York", {2026, 1, 0, 2, 3, 0, 0, 0}, {2026, 1, 0, 1, 22, 0, 0, 0}},
        LocalTimeCase{"America/New_York", {2026, 3, 0, 8, 6, 59, 0, 0}, {2026, 3, 0, 8, 1, 59, 0, 0}},
        LocalTimeCase{"America/New_York", {2026, 3, 0, 8, 7, 0, 0, 0}, {2026, 3, 0, 8, 3, 0, 0, 0}},
        LocalTimeCase{"America/New_York", {2026, 11, 0, 1, 5, 59, 0, 0}, {2026, 11, 0, 1, 1, 59, 0, 0}},
        LocalTimeCase{"America/New_York", {2026, 11, 0, 1, 6, 0, 0, 0}, {2026, 11, 0, 1, 1, 0, 0, 0}}));

TEST(WinTimeZoneRulesTest, ASouthernZoneHasDaylightTimeAcrossTheTurnOfTheYear) {
    // UTC+10, daylight time (UTC+11) from the first Sunday of October 02:00 to the first Sunday of April
    // 03:00 local time.
    TIME_ZONE_INFORMATION south{};
    south.Bias = -600;
    south.DaylightBias = -60;
    // With wYear 0 a date is a rule: the wDay-th occurrence (1 is the first) of weekday wDayOfWeek
    // (0 is Sunday) in wMonth, at wHour.
    south.DaylightDate = SYSTEMTIME{0, 10, 0, 1, 2, 0, 0, 0};
    south.StandardDate = SYSTEMTIME{0, 4, 0, 1, 3, 0, 0, 0};
    // Daylight time starts in October and ends in April, so its span wraps the turn of the year.
    // 00:00 UTC on 15 January is therefore 11:00 local (600 + 60 minutes ahead), and on 15 July it
    // is 10:00.
    const SYSTEMTIME january{2026, 1, 0, 15, 0, 0, 0, 0};
    const SYSTEMTIME july{2026, 7, 0, 15, 0, 0, 0, 0};
    SYSTEMTIME local{};
    ASSERT_EQ(SystemTimeToTzSpecificLocalTime(&south, &january, &local), TRUE);
    EXPECT_EQ(local.wHour, 11);
    ASSERT_EQ(SystemTimeToTzSpecificLocalTime(&south, &july, &local), TRUE);
    EXPECT_EQ(local.wHour, 10);
}

TEST(WinTimeZoneRulesTest, RefusedRequests) {
    RegionalSettingsScope settings("en_US", "Asia/Kolkata");
    SYSTEMTIME local{};
    const SYSTEMTIME badMonth{2026, 13, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(SystemTimeToTzSpecificLocalTime(nullptr, &badMonth, &local), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Before 1601 on the local clock.
    TIME_ZONE_INFORMATION west{};
    west.Bias = 60;
    const SYSTEMTIME first{1601, 1, 0, 1, 0, 30, 0, 0};
    // Bias 60 puts local time an hour behind UTC, so 00:30 on 1 January 1601 UTC would be 23:30 on
    // 31 December 1600, which is before the first FILETIME.
    EXPECT_EQ(SystemTimeToTzSpecificLocalTime(&west, &first, &local), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Biases no zone has, whose sums leave 32 bits: 2^32 minutes (8166 years) behind or ahead of UTC.
    TIME_ZONE_INFORMATION far{};
    far.DaylightDate = SYSTEMTIME{0, 3, 0, 5, 2, 0, 0, 0};
    far.StandardDate = SYSTEMTIME{0, 10, 0, 5, 3, 0, 0, 0};
    // StandardBias and DaylightBias are each added to Bias, so either sum needs more than 32 bits.
    far.Bias = far.StandardBias = far.DaylightBias = INT32_MAX;
    const SYSTEMTIME ordinary{2026, 1, 0, 2, 15, 4, 5, 0};
    EXPECT_EQ(SystemTimeToTzSpecificLocalTime(&far, &ordinary, &local), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    far.Bias = far.StandardBias = far.DaylightBias = INT32_MIN;
    // INT32_MIN plus INT32_MIN is -2^32 minutes, which puts local time about 8166 years ahead, so
    // 2026 becomes 10192. That sum overflows 32 bits, so it has to be formed in a wider type to
    // reach this answer.
    ASSERT_EQ(SystemTimeToTzSpecificLocalTime(&far, &ordinary, &local), TRUE);
    EXPECT_EQ(local.wYear, 10192);
    const SYSTEMTIME lastYear{30827, 6, 0, 1, 0, 0, 0, 0};
    // The same offset pushes the year 30827 past the last representable year, so the call must
    // refuse it.
    EXPECT_EQ(SystemTimeToTzSpecificLocalTime(&far, &lastYear, &local), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // GetTimeZoneInformation is made to fail with ERROR_ACCESS_DENIED. The call must then return
    // TIME_ZONE_ID_INVALID and leave that error as the last error.
    FailWinCall(WinCall::kGetTimeZoneInformation, ERROR_ACCESS_DENIED);
    TIME_ZONE_INFORMATION zone{};
    EXPECT_EQ(GetTimeZoneInformation(&zone), TIME_ZONE_ID_INVALID);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

} // namespace
