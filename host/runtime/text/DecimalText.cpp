/*
 * Formats a double from its shortest round-trip decimal digits, then cuts or rounds those digits
 * as text, so no further floating-point arithmetic is done.
 */
#include "runtime/text/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace host {

namespace {

// Adds one to the last digit of a string of decimal digits, carrying leftwards.
void AddOneToLastDigit(std::string& digits) {
    // A run of nines carries all the way: "999" becomes "1000".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

std::string DecimalText(double number, int decimals, bool round, bool trailingZeros) {
    if (std::isnan(number))
        return "nan";
    if (std::isinf(number))
        return number < 0 ? "-inf" : "inf";
    decimals = std::clamp(decimals, 0, kMostDecimals);

    // The shortest fixed form of a double has at most 309 digits before the point and 343 after it.
    char buffer[700];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number), std::chars_format::fixed);
    const std::string shortest(buffer, written.ptr);
    const std::size_t point = shortest.find('.');
    std::string whole = shortest.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : shortest.substr(point + 1);

    const auto kept = static_cast<std::size_t>(decimals);
    if (fraction.size() > kept) {
        // Only the first dropped digit of the shortest form decides: 2.675 with 2 decimals keeps
        // "67", sees '5' and becomes 2.68.
        const bool up = round && fraction[kept] >= '5';
        fraction.resize(kept);
        if (up) {
            std::string digits = whole + fraction;
            AddOneToLastDigit(digits);
            // The fraction keeps its length and a carry lengthens the whole part: 9.96 with 1
            // decimal gives "99", then "100", so the whole part is "10" and the fraction "0".
            whole = digits.substr(0, digits.size() - fraction.size());
            fraction = digits.substr(whole.size());
        }
    }
    // With no nonzero digit, find_last_not_of gives npos and npos + 1 wraps to 0, so the whole
    // fraction is erased.
    if (trailingZeros)
        fraction.resize(kept, '0');
    else
        fraction.erase(fraction.find_last_not_of('0') + 1);

    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    // Text made only of zeros and a point gets no sign, so -0.004 with 2 decimals reads "0".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return std::signbit(number) && !zero ? "-" + text : text;
}

} // namespace host
