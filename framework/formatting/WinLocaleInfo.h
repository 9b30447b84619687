#pragma once

#include "sdk/base/PMTypes.h"

#include <string>

namespace kx::formatting {

// The user's regional settings as Windows keeps them, read anew on every call, in UTF-8. A failed query
// gives an empty text.

// The short-date pattern ("M/d/yyyy"), at most 512 characters.
std::string GetUserShortDatePattern();
// The time pattern ("h:mm:ss tt"), at most 512 characters.
std::string GetUserTimePattern();
// The ISO 639 language, an underscore and the ISO 3166 country ("en_US"). Without a language the result
// is empty; without a country it ends with the underscore.
std::string GetUserLocaleName();

// The user's zone's standard offset from UTC in seconds, east positive (Central Europe +3600, New York
// -18000), whatever daylight saving time does; 0 when Windows cannot tell.
int64 GetTimeZoneInfo();

} // namespace kx::formatting
