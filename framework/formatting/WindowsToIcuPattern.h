#pragma once

#include "sdk/base/PMTypes.h"

#include <string>

namespace kx::formatting {

// The ICU pattern for a Windows date or date-and-time pattern, in this order:
// 1. table style (iEditStyle 0): a pattern with exactly four 'y' in all writes the year in two digits;
// 2. the seconds go: from the first "mm" through the last "ss" after it becomes "mm";
// 3. the Windows letters ICU reads otherwise are translated outside quoted text: ddd and dddd (day
//    names) become EEE and EEEE, g and gg (era) become G, t and tt (AM/PM marker) become a;
// 4. a 24-hour pattern loses its AM/PM marker (DropAmPmIn24HourPattern);
// 5. white space is trimmed at both ends.
std::string WindowsToIcuPattern(const std::string& iPattern, uint32 iEditStyle);

} // namespace kx::formatting
