#pragma once

#include "win/WinTime.h"

// The user's time zone. Biases are in minutes, UTC = local time + bias: Central Europe has the bias -60,
// New York 300. A zone with daylight saving time names its two changes in StandardDate and DaylightDate
// in the day-in-month form: wMonth, wDayOfWeek, wDay (the n-th such weekday of the month, 5 the last)
// and the local time of the change; wYear is 0. A zone without one leaves wMonth 0 in both.
struct TIME_ZONE_INFORMATION {
    LONG Bias;
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
};

inline constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;  // the zone has no daylight saving time
inline constexpr DWORD TIME_ZONE_ID_STANDARD = 1; // it has, and standard time is in force now
inline constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2; // daylight saving time is in force now
inline constexpr DWORD TIME_ZONE_ID_INVALID = 0xFFFFFFFF;

// Fills the information of the user's zone and says which of its times is in force now;
// TIME_ZONE_ID_INVALID (with the reason in GetLastError) when it fails.
WIN_API DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* timeZoneInformation);
// The local calendar fields of a UTC time in the zone given, or in the user's zone for null, with the
// zone's rules of daylight saving time applied.
WIN_API BOOL SystemTimeToTzSpecificLocalTime(const TIME_ZONE_INFORMATION* timeZoneInformation,
                                             const SYSTEMTIME* universalTime, SYSTEMTIME* localTime);
