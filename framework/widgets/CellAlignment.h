#pragma once

#include "sdk/base/PMTypes.h"

// Horizontal alignment of a picture or text in its cell or frame; no other value is valid for a painter.
inline constexpr uint16 kAlignLeft = 5;
inline constexpr uint16 kAlignCenter = 6;
inline constexpr uint16 kAlignRight = 7;
