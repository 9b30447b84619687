#pragma once

#include "runtime/win/WinRegionalSettings.h"
#include "win/WinTimeZone.h"

#include <string_view>

// The user's regional settings as the locale and time services read them.
namespace host::win {

const WinLocaleDefinition& UserLocale();
// Null for a locale the host does not know.
const WinLocaleDefinition* FindLocaleByID(LCID iLocale);
const WinLocaleDefinition* FindLocaleByWindowsName(std::u16string_view iWindowsName);
const TIME_ZONE_INFORMATION& UserZone();

// The user's own value of a field of the user's locale (SetLocaleInfoW), or null.
const std::u16string* UserOverride(LCTYPE iField);
void SetUserOverride(LCTYPE iField, std::u16string iValue);

} // namespace host::win
