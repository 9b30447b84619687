#pragma once

#include "sdk/graphics/PMRGBColor.h"

// The grey of a level from 0 (black) to 255 (white), as the list box's painters name their greys.
inline PMRGBColor GrayOfLevel(int iLevel) {
    const double level = iLevel / 255.0;
    return {level, level, level};
}
