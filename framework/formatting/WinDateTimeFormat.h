#pragma once

#include "sdk/base/PMTypes.h"

#include <string>

namespace kx::formatting {

// Which clock Windows renders a point in time on: UTC's calendar fields, or the user's local time in the
// user's zone (with its daylight saving time).
enum class WinClock { kUtc, kLocal };

// A point in time (seconds since 1970-01-01 00:00 UTC) rendered by Windows with a UTF-8 date pattern, in
// the user's locale. When Windows fails, the result is the error text of the failed call
// (Win32ErrorText), such as "GetDateFormatEx() Error: Invalid Parameter"; times before 1601 or beyond
// Windows' calendar give "FileTimeToSystemTime() Error: Invalid Parameter".
std::string FormatDateWin(int64 iSeconds, const std::string& iPattern, WinClock iClock = WinClock::kUtc);
// The same for a time pattern, from which the seconds are removed first (RemoveSeconds).
std::string FormatTimeWin(int64 iSeconds, const std::string& iPattern, WinClock iClock = WinClock::kUtc);

// The Windows time pattern without its first ":ss" (HH:mm:ss gives HH:mm). Other separators keep their
// seconds (HH.mm.ss), and a pattern shorter than three bytes is returned as it is.
std::string RemoveSeconds(const std::string& iPattern);

} // namespace kx::formatting
