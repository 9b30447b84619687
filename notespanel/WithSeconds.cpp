#include "notespanel/WithSeconds.h"

#include "sdk/time/IDTimeTicks.h"

IDTime WithSeconds(const IDTime& iTime, int32 iSeconds) {
    if (iTime.GetTime() == 0)
        return iTime;
    // Host times count from a whole minute in UTC, so the minute's start is the ticks cut to a multiple of
    // a minute: the same as taking the calendar form apart and setting it again.
    const uint64 minuteStart = iTime.GetTime() - iTime.GetTime() % kTicksPerMinute;
    return IDTime(minuteStart + static_cast<uint64>(iSeconds) * kTicksPerSecond);
}
