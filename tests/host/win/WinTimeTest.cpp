/*
 * Round-trips FILETIME tick counts and SYSTEMTIME calendar fields through FileTimeToSystemTime and
 * SystemTimeToFileTime. FileTimeOf and TicksOf split a 64-bit count into its low and high DWORDs
 * and join it back. Fields turns a SYSTEMTIME into a tuple, so a mismatch prints every field.
 * Parameterised cases pin dates in both directions, including the day of week. Separate tests
 * cover the largest accepted count, counts with the high bit set and fields out of range, where
 * each refusal must return FALSE with ERROR_INVALID_PARAMETER.
 */
#include "win/WinTime.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>

namespace {

// The low 32 bits go to dwLowDateTime and the next 32 to dwHighDateTime; for example, 2^32 + 5
// gives {5, 1}.
FILETIME FileTimeOf(std::uint64_t iTicks) {
    return {static_cast<DWORD>(iTicks), static_cast<DWORD>(iTicks >> 32)};
}

std::uint64_t TicksOf(const FILETIME& iTime) {
    return (std::uint64_t{iTime.dwHighDateTime} << 32) | iTime.dwLowDateTime;
}

auto Fields(const SYSTEMTIME& iTime) {
    return std::make_tuple(iTime.wYear, iTime.wMonth, iTime.wDay, iTime.wDayOfWeek, iTime.wHour,
                           iTime.wMinute, iTime.wSecond, iTime.wMilliseconds);
}

struct CalendarCase {
    std::uint64_t ticks;
    SYSTEMTIME fields;
};

class WinCalendarTest : public testing::TestWithParam<CalendarCase> {};

// The comparison includes wDayOfWeek, which the conversion to fields must compute. The conversion
// back is fed those same fields and must give exactly the starting tick count.
TEST_P(WinCalendarTest, FileTimesAndCalendarFieldsConvertBothWays) {
    const CalendarCase& c = GetParam();
    const FILETIME fileTime = FileTimeOf(c.ticks);
    SYSTEMTIME fields{};
    ASSERT_EQ(FileTimeToSystemTime(&fileTime, &fields), TRUE);
    EXPECT_EQ(Fields(fields), Fields(c.fields));
    FILETIME back{};
    ASSERT_EQ(SystemTimeToFileTime(&c.fields, &back), TRUE);
    EXPECT_EQ(TicksOf(back), c.ticks);
}

// SYSTEMTIME's order is year, month, day of week, day, so {1970, 1, 4, 1, ...} is 1 January 1970
// with day of week 4.
INSTANTIATE_TEST_SUITE_P(
    Dates, WinCalendarTest,
    testing::Values(CalendarCase{0, {1601, 1, 1, 1, 0, 0, 0, 0}},                       // a Monday
                    CalendarCase{116444736000000000, {1970, 1, 4, 1, 0, 0, 0, 0}},      // a Thursday
                    CalendarCase{119600064000000000, {1980, 1, 2, 1, 0, 0, 0, 0}},      // a Tuesday
                    CalendarCase{137919572470000000, {2038, 1, 2, 19, 3, 14, 7, 0}},    // beyond 32 bits
                    CalendarCase{126227808000000000, {2001, 1, 1, 1, 0, 0, 0, 0}},      // after a leap year
                    CalendarCase{125962560000000000, {2000, 2, 2, 29, 0, 0, 0, 0}},     // 2000 leaps
                    CalendarCase{134118398451230000, {2026, 1, 5, 2, 15, 4, 5, 123}})); // milliseconds

TEST(WinTimeTest, TheLastFileTimeIsInSeptember30828) {
    // This is the largest count with the high bit clear, and it must still convert.
    const FILETIME last = FileTimeOf(0x7FFFFFFFFFFFFFFF);
    SYSTEMTIME fields{};
    ASSERT_EQ(FileTimeToSystemTime(&last, &fields), TRUE);
    EXPECT_EQ(Fields(fields), Fields(SYSTEMTIME{30828, 9, 4, 14, 2, 48, 5, 477}));
}

TEST(WinTimeTest, FileTimesFromTheHighBitOnAreRefused) {
    const FILETIME tooLate = FileTimeOf(std::uint64_t{1} << 63);
    SYSTEMTIME fields{};
    // Clearing the last error first shows that the refusal itself set ERROR_INVALID_PARAMETER.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(FileTimeToSystemTime(&tooLate, &fields), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(WinTimeTest, FieldsOutOfRangeAreRefused) {
    // Each entry breaks exactly one rule: a year below 1601 or as high as 30828, a month or day
    // out of range, 29 February in a year that is not leap, or a clock field past its limit.
    const SYSTEMTIME refused[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0},
        {30828, 1, 0, 1, 0, 0, 0, 0},
        {2026, 0, 0, 1, 0, 0, 0, 0},
        {2026, 13, 0, 1, 0, 0, 0, 0},
        {2026, 2, 0, 29, 0, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0, 0, 0},
        {2026, 1, 0, 1, 24, 0, 0, 0},
        {2026, 1, 0, 1, 0, 60, 0, 0},
        {2026, 1, 0, 1, 0, 0, 60, 0},
        {2026, 1, 0, 1, 0, 0, 0, 1000},
        // A month or day that is another one's in its lowest byte (257 is 1, 258 is 2).
        {2026, 257, 0, 1, 0, 0, 0, 0},
        {2026, 1, 0, 258, 0, 0, 0, 0},
    };
    for (const SYSTEMTIME& fields : refused) {
        FILETIME fileTime{};
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(SystemTimeToFileTime(&fields, &fileTime), FALSE)
            << fields.wYear << "-" << fields.wMonth << "-" << fields.wDay;
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
}

} // namespace
