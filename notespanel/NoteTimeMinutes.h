#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/time/GlobalTime.h"
#include "sdk/time/IDTime.h"

// Cuts note times to their minute as IDTime ticks, unset for a time that the host's calendar does not hold.
// A walk over many notes meets the same day again and again: a day's start is converted by the host once,
// and the hour and minute are added to it. Any other time (an hour or minute out of range) goes to the host
// whole, so every answer is the host's own.
class NoteTimeMinutes {
public:
    IDTime MinuteOf(const GlobalTime& iTime);

private:
    int32 mYear = 0;
    int32 mMonth = 0;
    int32 mDay = 0;
    bool mDayKnown = false;
    // Whether the host holds the day, and the ticks of its 00:00.
    bool mDayHeld = false;
    uint64 mDayStart = 0;
};
