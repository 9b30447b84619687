/*
 * Checks how stored date bounds map to drop-down entries, where entry 0 means no bound and entry i
 * + 1 shows the i-th listed minute. It also checks that entry labels are formatted dates with
 * translation off.
 */
#include "notespanel/DateFilterEntries.h"

#include "framework/formatting/DateTimeFormatters.h"
#include "tests/support/RegionalSettingsScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a time on the fixed test day at the given hour, minute and second, and fails the test if
// SetTime rejects it.
IDTime AtMinute(int32 iHour, int32 iMinute, int32 iSecond = 0) {
    IDTime time;
    EXPECT_TRUE(time.SetTime(2026, 12, 1, iHour, iMinute, iSecond));
    return time;
}

// The bounds a session stores (from at seconds 0, to at seconds 59) and what the drop-downs show for them.
TEST(DateFilterEntriesTest, EachBoundShowsTheEntryOfItsMinute) {
    const std::vector<uint64> minutes = {AtMinute(10, 1).GetTime(), AtMinute(10, 2).GetTime(),
                                         AtMinute(11, 0).GetTime()};
    struct Case {
        const char* name;
        IDTime bound;
        int32 dateEntry;
        int32 boundEntry;
    };
    const std::vector<Case> cases = {
        {"no bound: entry 0", IDTime(), 0, 0},
        {"a from date, seconds 0", AtMinute(10, 2), 2, 2},
        {"a to date, seconds 59, as its minute", AtMinute(11, 0, 59), 0, 3},
        {"the first minute", AtMinute(10, 1), 1, 1},
        {"a minute no note has", AtMinute(10, 3), 0, 0},
        {"a to date of a minute no note has", AtMinute(10, 3, 59), 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // EntryShowingDate matches the exact value, so 11:00:59 finds nothing and gives 0.
        // EntryShowingBound cuts the seconds and finds 11:00, the third minute, which is entry 3.
        EXPECT_EQ(EntryShowingDate(minutes, test.bound), test.dateEntry);
        EXPECT_EQ(EntryShowingBound(minutes, test.bound), test.boundEntry);
    }
    EXPECT_EQ(EntryShowingBound({}, AtMinute(10, 1)), 0);
}

TEST(DateFilterEntriesTest, ALabelIsTheTablesDateAndTimeAndNoKey) {
    const RegionalSettingsScope settings{"en_US", "UTC"};
    const PMString label = DateEntryLabel(
        *kx::formatting::CreateDateTimeFormatter(/*withTime=*/1, /*editStyle=*/0), AtMinute(10, 1).GetTime());
    EXPECT_EQ(label.GetUTF8String(), "12/1/26 10:01 AM");
    EXPECT_FALSE(label.IsTranslatable());
}

} // namespace
