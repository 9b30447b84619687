#pragma once

#include "sdk/graphics/PMReal.h"

// A colour of the host's interface: red, green and blue from 0 to 1.
struct PMRGBColor {
    PMReal red = 0.0;
    PMReal green = 0.0;
    PMReal blue = 0.0;

    constexpr bool operator==(const PMRGBColor&) const = default;
};
