#pragma once

#include "win/WinTypes.h"

#include <cstdint>

// Windows' calendar and clock types and the conversions between them. A file time counts 100-nanosecond
// intervals since 1601-01-01 00:00 UTC; a system time holds the calendar fields of one (proleptic
// Gregorian calendar, years 1601 to 30827).

using WORD = std::uint16_t;
using LONG = std::int32_t;

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1 to 12
    WORD wDayOfWeek; // 0 is Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

// The current time in UTC.
WIN_API void GetSystemTime(SYSTEMTIME* systemTime);
// The calendar fields of a file time, in the same zone. A file time of 2^63 or more is refused with
// ERROR_INVALID_PARAMETER.
WIN_API BOOL FileTimeToSystemTime(const FILETIME* fileTime, SYSTEMTIME* systemTime);
// The file time of calendar fields (wDayOfWeek is ignored). A field out of its range, such as
// 31 February, is refused with ERROR_INVALID_PARAMETER.
WIN_API BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, FILETIME* fileTime);
