#pragma once

#include "runtime/win/WinRegionalSettings.h"

#include <vector>

namespace host::win {

// The locales the host knows from the start.
std::vector<WinLocaleDefinition> BuiltInLocales();

} // namespace host::win
