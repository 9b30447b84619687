/*
 * Each step is a string rewrite on a copy, and WindowsToIcuPattern chains them in a fixed order.
 * The AM/PM step runs after the letters are translated, so it looks for ICU's 'a' and not the
 * Windows 't'. Trimming comes last because cutting the seconds or the marker can leave blanks at
 * either end.
 */
#include "framework/formatting/WindowsToIcuPattern.h"

#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <string_view>

namespace kx::formatting {

namespace {

// The stretch from the first to the last of the letter becomes the letter count times.
std::string ShortenYear(const std::string& iPattern, char iLetter, std::size_t iCount) {
    // The letter must occur in the pattern, because a missing letter gives npos here;
    // WindowsToIcuPattern calls this only after counting four 'y'. Example: "dd/MM/yyyy" has its
    // first y at 6 and its last at 9, so those four characters become "yy", giving "dd/MM/yy".
    std::string pattern = iPattern;
    const std::size_t first = pattern.find(iLetter);
    const std::size_t last = pattern.rfind(iLetter);
    pattern.replace(first, last - first + 1, std::string(iCount, iLetter));
    return pattern;
}

std::string DropSeconds(const std::string& iPattern) {
    std::string pattern = iPattern;
    const std::size_t minutes = pattern.find("mm");
    const std::size_t seconds = pattern.rfind("ss");
    // Example: in "h:mm:ss tt", mm is at 2 and ss at 5, so 5 + 2 - 2 = 5 characters ("mm:ss")
    // become "mm", giving "h:mm tt". A pattern whose seconds come before its minutes is left as it
    // is.
    if (minutes != std::string::npos && seconds != std::string::npos && minutes < seconds) {
        pattern.replace(minutes, seconds + 2 - minutes, "mm");
    }
    return pattern;
}

std::string IcuLettersFor(char iWindowsLetter, std::size_t iCount) {
    switch (iWindowsLetter) {
    case 'd':
        return iCount >= 4 ? "EEEE" : iCount == 3 ? "EEE" : std::string(iCount, 'd');
    case 'g':
        return "G";
    default: // t
        return "a";
    }
}

// Quoted text ('' is a quote, inside quotes or outside) is copied as it is.
std::string TranslateWindowsLetters(const std::string& iPattern) {
    std::string pattern;
    bool quoted = false;
    std::size_t position = 0;
    while (position < iPattern.size()) {
        const char letter = iPattern[position];
        if (letter == '\'') {
            quoted = !quoted;
        }
        if (quoted || letter == '\'' || (letter != 'd' && letter != 'g' && letter != 't')) {
            pattern += letter;
            ++position;
            continue;
        }
        // find_first_not_of answers npos when the run reaches the end of the pattern, and min
        // turns that into the size. The whole run, such as "dddd", is then converted at once
        // rather than letter by letter.
        const std::size_t runEnd = std::min(iPattern.find_first_not_of(letter, position), iPattern.size());
        pattern += IcuLettersFor(letter, runEnd - position);
        position = runEnd;
    }
    return pattern;
}

} // namespace

bool IsPatternSpace(char iCharacter) {
    return std::string_view{" \t\n\v\f\r"}.find(iCharacter) != std::string_view::npos;
}

std::string DropAmPmIn24HourPattern(const std::string& iPattern, char iMarkerLetter) {
    const std::size_t marker = iPattern.find(iMarkerLetter);
    if (iPattern.find('H') == std::string::npos || marker == std::string::npos) {
        return iPattern;
    }
    std::string pattern = iPattern.substr(0, marker);
    boost::algorithm::trim_right_if(pattern, IsPatternSpace);
    return pattern;
}

std::string WindowsToIcuPattern(const std::string& iPattern, uint32 iEditStyle) {
    std::string pattern = iPattern;
    if (iEditStyle == 0 && std::count(pattern.begin(), pattern.end(), 'y') == 4) {
        pattern = ShortenYear(pattern, 'y', 2);
    }
    pattern = DropSeconds(pattern);
    pattern = TranslateWindowsLetters(pattern);
    pattern = DropAmPmIn24HourPattern(pattern, 'a');
    boost::algorithm::trim_if(pattern, IsPatternSpace);
    return pattern;
}

} // namespace kx::formatting
