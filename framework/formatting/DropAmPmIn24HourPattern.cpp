/*
 * Cuts a 24-hour pattern before its first AM/PM marker letter and trims the pattern space left at
 * its end; "HH:mm tt" with 't' gives "HH:mm".
 */
#include "framework/formatting/DropAmPmIn24HourPattern.h"

#include "framework/formatting/PatternSpace.h"

#include <boost/algorithm/string/trim.hpp>

namespace kx::formatting {

std::string DropAmPmIn24HourPattern(const std::string& iPattern, char iMarkerLetter) {
    const std::size_t marker = iPattern.find(iMarkerLetter);
    if (iPattern.find('H') == std::string::npos || marker == std::string::npos) {
        return iPattern;
    }
    std::string pattern = iPattern.substr(0, marker);
    boost::algorithm::trim_right_if(pattern, IsPatternSpace);
    return pattern;
}

} // namespace kx::formatting
