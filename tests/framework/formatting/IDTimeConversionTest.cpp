/*
 * Checks the conversion between IDTime tick counts and milliseconds since 1970: 10000 ticks make a
 * millisecond, kTicksAt1970 is the count at 0 ms, ticks below a millisecond are dropped, and
 * milliseconds outside the range are clamped to counts that still mean a set time.
 */
#include "framework/formatting/IDTimeConversion.h"

#include "sdk/time/IDTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr uint64 kTicksAt1970 = 116444736000000000;

TEST(IDTimeConversionTest, TheUnixEpochIsItsTickCount) {
    EXPECT_EQ(IDTimeToUnixMillis(IDTime{kTicksAt1970}), 0);
    EXPECT_EQ(UnixMillisToIDTime(0).GetTime(), kTicksAt1970);
    EXPECT_EQ(UnixMillisToIDTime(1).GetTime(), kTicksAt1970 + 10000);
    // Ticks below a millisecond are dropped.
    EXPECT_EQ(IDTimeToUnixMillis(IDTime{kTicksAt1970 + 9999}), 0);
}

TEST(IDTimeConversionTest, MillisecondsInRangeGoThereAndBack) {
    for (int64 millis : {int64{-1}, int64{1767366245000}, int64{2147483648000}, int64{-3600000},
                         kEarliestUnixMillis, kLatestUnixMillis}) {
        EXPECT_EQ(IDTimeToUnixMillis(UnixMillisToIDTime(millis)), millis) << millis;
    }
}

// kHighest clamps to the largest multiple of 10000 ticks, 18446744073709551615 less its remainder
// 1615.
TEST(IDTimeConversionTest, MillisecondsOutOfRangeAreClampedToSetTimes) {
    constexpr int64 kLowest = std::numeric_limits<int64>::min();
    constexpr int64 kHighest = std::numeric_limits<int64>::max();
    EXPECT_EQ(UnixMillisToIDTime(kLowest).GetTime(), 10000u);
    EXPECT_EQ(UnixMillisToIDTime(kEarliestUnixMillis - 1).GetTime(), 10000u) << "tick 0 would mean no time";
    EXPECT_EQ(UnixMillisToIDTime(kHighest).GetTime(), 18446744073709550000u);
    EXPECT_EQ(UnixMillisToIDTime(kLatestUnixMillis + 1), UnixMillisToIDTime(kLatestUnixMillis));
}

// The largest count gives kLatestUnixMillis. Count 0 gives kTicksAt1970 / 10000 = 11644473600000
// ms before 1970.
TEST(IDTimeConversionTest, EveryTickCountHasMilliseconds) {
    EXPECT_EQ(IDTimeToUnixMillis(IDTime{std::numeric_limits<uint64>::max()}), kLatestUnixMillis);
    EXPECT_EQ(IDTimeToUnixMillis(IDTime{0}), -11644473600000);
}

} // namespace
