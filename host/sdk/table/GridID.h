#pragma once

#include "sdk/base/PMTypes.h"

// A cell of a table by its row and column from 0.
struct GridID {
    int32 row = 0;
    int32 column = 0;

    constexpr bool operator==(const GridID&) const = default;
};
