/*
 * Checks WithSeconds over a table of cases: the result keeps the date, hour and minute, takes the
 * given seconds and drops any fraction of a second, and an unset time comes back unset.
 */
#include "notespanel/WithSeconds.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

IDTime At(int32 iYear, int32 iMonth, int32 iDay, int32 iHour, int32 iMinute, int32 iSecond) {
    IDTime time;
    // EXPECT_TRUE reports a date that SetTime refuses as a failure without ending the test.
    EXPECT_TRUE(time.SetTime(iYear, iMonth, iDay, iHour, iMinute, iSecond));
    return time;
}

TEST(WithSecondsTest, KeepsTheMinuteAndSetsTheSecondsDroppingAnyFraction) {
    struct Case {
        const char* name;
        IDTime time;
        int32 seconds;
        IDTime expected;
    };
    // The fraction case adds 1234567 ticks to a whole second, so its expected value is that second
    // alone.
    const std::vector<Case> cases = {
        {"to the minute's start", At(2026, 3, 4, 10, 15, 42), 0, At(2026, 3, 4, 10, 15, 0)},
        {"to the minute's end", At(2026, 3, 4, 10, 15, 7), 59, At(2026, 3, 4, 10, 15, 59)},
        {"a fraction goes", IDTime(At(2026, 3, 4, 10, 15, 7).GetTime() + 1234567), 7,
         At(2026, 3, 4, 10, 15, 7)},
        {"the last minute of a year", At(2026, 12, 31, 23, 59, 30), 59, At(2026, 12, 31, 23, 59, 59)},
        {"unset stays unset", IDTime(), 59, IDTime()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(WithSeconds(test.time, test.seconds), test.expected);
    }
}

} // namespace
