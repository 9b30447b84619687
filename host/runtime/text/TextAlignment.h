#pragma once

#include "sdk/base/PMTypes.h"

namespace host {

// The alignments that StringUtils::PMDrawString takes.
inline constexpr uint16 kTextAlignLeft = 5;
inline constexpr uint16 kTextAlignCenter = 6;
inline constexpr uint16 kTextAlignRight = 7;

} // namespace host
