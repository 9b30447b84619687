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
    struct Step {
        const char* name;
        GlobalTime time;
    };
    const std::vector<Step> walk = {
        {"a first day", {2026, 3, 4, 10, 15, 42}},
        {"its last minute", {2026, 3, 4, 23, 59, 59}},
        {"its first minute", {2026, 3, 4, 0, 0, 1}},
        {"the next day", {2026, 3, 5, 10, 15, 42}},
        {"the first day again", {2026, 3, 4, 10, 16, 0}},
        {"no such day", {2026, 2, 30, 10, 15, 0}},
        {"no such day again", {2026, 2, 30, 11, 15, 0}},
        {"no such hour", {2026, 3, 4, 24, 0, 0}},
        {"no such minute", {2026, 3, 4, 12, 60, 0}},
        {"a negative hour", {2026, 3, 4, -1, 10, 0}},
        {"a leap day", {2024, 2, 29, 6, 30, 0}},
        {"the host's first tick, which is no time", {1601, 1, 1, 0, 0, 0}},
        {"the minute after it", {1601, 1, 1, 0, 1, 0}},
        {"the calendar's last minute", {30827, 12, 31, 23, 59, 0}},
        {"past the calendar", {30828, 1, 1, 0, 0, 0}},
        {"unset", {}},
        {"no such month", {2026, 13, 1, 8, 0, 0}},
    };
    NoteTimeMinutes minutes;
    for (const Step& step : walk) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(minutes.MinuteOf(step.time).GetTime(), HostMinute(step.time).GetTime());
    }
}

} // namespace
