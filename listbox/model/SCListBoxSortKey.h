#pragma once

#include "sdk/base/PMTypes.h"

// One sort key: a column and its direction. Lists of keys are in priority order, the primary key first.
struct SCListBoxSortSpec {
    uint64 columnID = 0;
    // 1 ascending, 0 descending.
    uint16 ascending = 1;

    bool operator==(const SCListBoxSortSpec&) const = default;
};
