/*
 * Cuts the first ":ss" out of a Windows time pattern, so "h:mm:ss tt" becomes "h:mm tt".
 */
#include "framework/formatting/RemoveSeconds.h"

namespace kx::formatting {

std::string RemoveSeconds(const std::string& iPattern) {
    std::string pattern = iPattern;
    const std::size_t seconds = pattern.find(":ss");
    if (seconds != std::string::npos) {
        pattern.erase(seconds, 3);
    }
    return pattern;
}

} // namespace kx::formatting
