#pragma once

#include "win/WinTime.h"

// The Windows locale services the module calls, over the user's regional settings that the host chose
// (runtime/win/WinRegionalSettings.h). Texts are UTF-16. Every call answers the number of characters written,
// the terminating zero included; an output size of 0 answers the size needed and writes nothing; a text
// that does not fit answers 0 with ERROR_INSUFFICIENT_BUFFER.

using LCID = DWORD;
using LCTYPE = DWORD;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;

inline constexpr LCTYPE LOCALE_SSHORTDATE = 0x1F;
inline constexpr LCTYPE LOCALE_STIMEFORMAT = 0x1003;
inline constexpr LCTYPE LOCALE_SISO639LANGNAME = 0x59;
inline constexpr LCTYPE LOCALE_SISO3166CTRYNAME = 0x5A;
// Or-ed into a field: the locale's own value, ignoring the user's changes made with SetLocaleInfoW.
inline constexpr LCTYPE LOCALE_NOUSEROVERRIDE = 0x80000000;

// One field of a locale: the user's locale (LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT) or one of the
// host's locales by its identifier. An unknown locale answers 0 with ERROR_INVALID_PARAMETER, an unknown
// field 0 with ERROR_INVALID_FLAGS.
WIN_API int GetLocaleInfoW(LCID locale, LCTYPE field, WCHAR* data, int size);
// Changes a field of the user's locale, as the regional settings do. Only LOCALE_SSHORTDATE and
// LOCALE_STIMEFORMAT can be changed (ERROR_INVALID_FLAGS otherwise); the change lasts until the host
// chooses other regional settings.
WIN_API BOOL SetLocaleInfoW(LCID locale, LCTYPE field, const WCHAR* data);

inline constexpr DWORD DATE_SHORTDATE = 0x1;
inline constexpr DWORD TIME_NOSECONDS = 0x2;

// A date by a Windows date pattern: d dd (day), ddd dddd (day name), M MM (month), MMM MMMM (month name),
// y (year in the century, no leading zero), yy (year in the century), yyyy (year), g gg (era), text in
// single quotes ('' is one quote); other characters stand as they are. A null locale name is the user's
// locale, otherwise one of the host's locales by name ("de-DE"; ERROR_INVALID_PARAMETER for others). A
// null date is today, a null pattern the locale's short-date pattern (the only one this host knows, and
// the only case where DATE_SHORTDATE is allowed: other flags answer ERROR_INVALID_FLAGS). The calendar
// must be null. A date out of range answers ERROR_INVALID_PARAMETER; the time fields are not looked at.
WIN_API int GetDateFormatEx(const WCHAR* localeName, DWORD flags, const SYSTEMTIME* date, const WCHAR* format,
                            WCHAR* dateText, int size, const WCHAR* calendar);
// A time by a Windows time pattern: h hh (hour 1 to 12), H HH (hour 0 to 23), m mm (minute), s ss
// (second), t (the first character of the AM or PM designator), tt (the designator), quoted text as for
// dates. TIME_NOSECONDS leaves out the seconds with the separator before them; other flags answer
// ERROR_INVALID_FLAGS. A null pattern is the locale's time pattern; a null time is now. A time field out
// of range answers ERROR_INVALID_PARAMETER; the date fields are not looked at.
WIN_API int GetTimeFormatEx(const WCHAR* localeName, DWORD flags, const SYSTEMTIME* time, const WCHAR* format,
                            WCHAR* timeText, int size);
