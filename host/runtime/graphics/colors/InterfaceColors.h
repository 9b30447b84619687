#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"

#include <optional>

namespace host {

// The colour of the host's user interface for a code, in the current look (host::SetUIBright): the
// session's UI colour table (8707) and the colour codes of the text drawing both read it. Nothing for a
// code the host has no colour of.
std::optional<PMRGBColor> InterfaceColor(int32 colorCode);

} // namespace host
