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

// A 24-hour pattern (one with an 'H') needs no AM/PM marker: when the pattern holds both, it is cut before
// the first marker letter and the white space left at its end is removed. The marker letter is 'a' in an
// ICU pattern and 't' in a Windows pattern. Any other pattern comes back as it is.
std::string DropAmPmIn24HourPattern(const std::string& iPattern, char iMarkerLetter);

// The white space of date and time patterns: blank, tab, line feed, vertical tab, form feed, carriage
// return.
bool IsPatternSpace(char iCharacter);

} // namespace kx::formatting
