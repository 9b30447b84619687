#include "notespanel/NoteTimeMinutes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// What the host answers for the time taken apart and set again with seconds 0.
IDTime HostMinute(const GlobalTime& iTime) {
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    iTime.GetTime(year, month, day, hour, minute, second);
    IDTime time;
    time.SetTime(year, month, day, hour, minute, 0);
    return time;
}

// One converter over a walk of times, so that a day remembered from an earlier time is put to the test.
TEST(NoteTimeMinutesTest, AnswersAsTheHostForEveryTimeOfAWalk) {
    const std::vector<GlobalTime> walk = {
        {2026, 3, 4, 10, 15, 42},
        {2026, 3, 4, 23, 59, 59},
        {2026, 3, 4, 0, 0, 1},
        {2026, 3, 5, 10, 15, 42},
        {2026, 3, 4, 10, 16, 0},
        {2026, 2, 30, 10, 15, 0}, // no such day
        {2026, 2, 30, 11, 15, 0},
        {2026, 3, 4, 24, 0, 0}, // no such hour
        {2026, 3, 4, 12, 60, 0}, // no such minute
        {2026, 3, 4, -1, 10, 0},
        {2024, 2, 29, 6, 30, 0},
        {1601, 1, 1, 0, 0, 0}, // the host's first tick, which is no time
        {1601, 1, 1, 0, 1, 0},
        {30827, 12, 31, 23, 59, 0},
        {30828, 1, 1, 0, 0, 0},
        {0, 0, 0, 0, 0, 0}, // unset
        {2026, 13, 1, 8, 0, 0},
    };
    NoteTimeMinutes minutes;
    for (const GlobalTime& time : walk) {
        int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        time.GetTime(year, month, day, hour, minute, second);
        SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day << " " << hour << ":" << minute);
        EXPECT_EQ(minutes.MinuteOf(time).GetTime(), HostMinute(time).GetTime());
    }
}

} // namespace
