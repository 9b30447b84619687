/*
 * Converts note times to minute-precision IDTime values, always dropping the seconds. It remembers
 * the last day seen, so a run of times on one day costs one host conversion of that day's midnight
 * plus an addition of minutes in ticks; a day the host rejects gives an unset time.
 */
#include "notespanel/NoteTimeMinutes.h"

#include "sdk/time/IDTimeTicks.h"

IDTime NoteTimeMinutes::MinuteOf(const GlobalTime& iTime) {
    int32 year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    iTime.GetTime(year, month, day, hour, minute, second);
    IDTime time;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        time.SetTime(year, month, day, hour, minute, 0);
        return time;
    }
    if (!mDayKnown || year != mYear || month != mMonth || day != mDay) {
        IDTime dayStart;
        mDayHeld = dayStart.SetTime(year, month, day, 0, 0, 0) != kFalse;
        mDayStart = dayStart.GetTime();
        mYear = year;
        mMonth = month;
        mDay = day;
        mDayKnown = true;
    }
    if (mDayHeld)
        time.SetTime(mDayStart + static_cast<uint64>(hour * 60 + minute) * kTicksPerMinute);
    return time;
}
