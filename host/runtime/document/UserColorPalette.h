#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"

#include <optional>
#include <string>

namespace host {

// The session's user colours (IUserColors 42015): index 0 is the grey of authors who are no users; the
// indexes 1 and up are the palette, which documents name by the colours' names.
int32 UserColorCount();
PMRGBColor UserColor(int32 index);
// "red", "orange", "yellow", "green", "teal", "cyan", "blue", "violet", "magenta", "brown", "olive",
// "pink": indexes 1 to 12. Nothing for any other name.
std::optional<int32> UserColorNamed(const std::string& name);
// The name of palette colour 1 to 12, as documents write it; empty for any other index.
std::string UserColorName(int32 index);
// The names, in index order from 1, separated by ", " (for error texts).
std::string UserColorNames();

} // namespace host
