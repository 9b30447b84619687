#pragma once

#include "sdk/base/PMTypes.h"

// A point in time in UTC to the whole second, as the host keeps the times of persistent objects (a note's
// creation and modification). Finer parts of a second are not kept.
class GlobalTime {
public:
    constexpr GlobalTime() = default;
    constexpr GlobalTime(int32 year, int32 month, int32 day, int32 hour, int32 minute, int32 second)
        : mYear(year), mMonth(month), mDay(day), mHour(hour), mMinute(minute), mSecond(second) {}

    // A default time holds nothing (year 0).
    constexpr bool IsSet() const { return mYear != 0; }
    // Month 1 to 12, day 1 to 31, hour 0 to 23, minute and second 0 to 59.
    constexpr void GetTime(int32& year, int32& month, int32& day, int32& hour, int32& minute,
                           int32& second) const {
        year = mYear;
        month = mMonth;
        day = mDay;
        hour = mHour;
        minute = mMinute;
        second = mSecond;
    }

    constexpr bool operator==(const GlobalTime&) const = default;

private:
    int32 mYear = 0;
    int32 mMonth = 0;
    int32 mDay = 0;
    int32 mHour = 0;
    int32 mMinute = 0;
    int32 mSecond = 0;
};
