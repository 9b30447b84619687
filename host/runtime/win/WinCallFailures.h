#pragma once

#include "win/WinTypes.h"

// Makes the host's locale, time and code-page services fail on purpose, as Windows may: the call answers
// its failure value and leaves the error in GetLastError. Not a Windows service; for tests.

enum class WinCall {
    kGetLocaleInfoW,
    kSetLocaleInfoW,
    kGetDateFormatEx,
    kGetTimeFormatEx,
    kGetTimeZoneInformation,
    kSystemTimeToTzSpecificLocalTime,
    kFileTimeToSystemTime,
    kSystemTimeToFileTime,
    kMultiByteToWideChar,
    kWideCharToMultiByte,
};

inline constexpr DWORD kEveryCallFromThen = 0xFFFFFFFF;

// From now on the call succeeds as usual the first skipCount times, then fails with the error the next
// failCount times, then works again. A later request for the same call replaces this one.
WIN_API void FailWinCall(WinCall call, DWORD error, DWORD skipCount = 0,
                         DWORD failCount = kEveryCallFromThen);
// Every call works again.
WIN_API void ClearWinCallFailures();
