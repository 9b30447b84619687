#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"
#include "sdk/text/PMString.h"

#include <compare>

class IPMStream;

// The host's time value: 100-nanosecond ticks since 1601-01-01 00:00 UTC. 0 ticks means "no time".
// Its calendar form and its texts are in UTC: the host leaves local time to whoever shows a time.
class HOST_API IDTime {
public:
    constexpr IDTime() = default;
    constexpr explicit IDTime(uint64 ticks) : mTicks(ticks) {}

    constexpr uint64 GetTime() const { return mTicks; }
    constexpr void SetTime(uint64 ticks) { mTicks = ticks; }

    // The calendar form (month 1 to 12, hour 0 to 23), years 1601 to 30827. A date that does not exist or
    // lies outside those years answers kFalse and leaves the time as it was.
    bool16 SetTime(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second);
    // Fills the fields asked for (null ones are skipped); kFalse, with nothing filled, beyond the
    // calendar's end.
    bool16 GetTime(int32* year, int32* month, int32* day, int32* hour, int32* minute, int32* second) const;

    // The date in the user's short-date form, the year in four digits or in two ("1/2/2026", "1/2/26").
    PMString DateToString(bool16 longYear) const;
    // The time of day in the user's time form without seconds ("3:04 PM").
    PMString TimeToString() const;

    // The ticks as two 32-bit values, the high half first.
    void ReadWrite(IPMStream* stream);

    constexpr auto operator<=>(const IDTime&) const = default;

private:
    uint64 mTicks = 0;
};
