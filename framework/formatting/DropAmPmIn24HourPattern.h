#pragma once

#include <string>

namespace kx::formatting {

// A 24-hour pattern (one with an 'H') needs no AM/PM marker: when the pattern holds both, it is cut before
// the first marker letter and the white space left at its end is removed. The marker letter is 'a' in an
// ICU pattern and 't' in a Windows pattern. Any other pattern comes back as it is.
std::string DropAmPmIn24HourPattern(const std::string& iPattern, char iMarkerLetter);

} // namespace kx::formatting
