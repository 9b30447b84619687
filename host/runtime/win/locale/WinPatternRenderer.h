#pragma once

#include "runtime/win/WinRegionalSettings.h"

#include <string>
#include <string_view>

namespace host::win {

// Which pattern letters a rendering replaces; the letters of the other kind stand as they are.
enum class PatternFields { kDate, kTime };

// The text of a Windows date or time pattern for the calendar fields in the locale's names (the day of
// the week follows from the date). withoutSeconds leaves out the seconds and the separator before them.
std::u16string RenderWinPattern(std::u16string_view iPattern, const SYSTEMTIME& iTime,
                                const WinLocaleDefinition& iLocale, PatternFields iFields,
                                bool iWithoutSeconds);

} // namespace host::win
