#pragma once

#include <string>

namespace kx::formatting {

// The Windows time pattern without its first ":ss" (HH:mm:ss gives HH:mm). Other separators keep their
// seconds (HH.mm.ss), and a pattern shorter than three bytes is returned as it is.
std::string RemoveSeconds(const std::string& iPattern);

} // namespace kx::formatting
