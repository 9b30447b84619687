/*
 * Converts between host times and Unix milliseconds by shifting between the 1601 and 1970 epochs
 * and scaling by the host's ticks per millisecond.
 */
#include "framework/formatting/IDTimeConversion.h"

#include "sdk/time/IDTime.h"
#include "sdk/time/IDTimeTicks.h"

#include <algorithm>

namespace {

constexpr int64 kMillisFrom1601To1970 = 11644473600000;

} // namespace

int64 IDTimeToUnixMillis(const IDTime& iTime) {
    return static_cast<int64>(iTime.GetTime() / kTicksPerMillisecond) - kMillisFrom1601To1970;
}

IDTime UnixMillisToIDTime(int64 iMillis) {
    // Clamping first keeps the sum positive and within the range of the tick count.
    const int64 millis = std::clamp(iMillis, kEarliestUnixMillis, kLatestUnixMillis);
    return IDTime{static_cast<uint64>(millis + kMillisFrom1601To1970) * kTicksPerMillisecond};
}
