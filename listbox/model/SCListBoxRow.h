#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "sdk/base/PMTypes.h"

#include <vector>

// One shown row of a list box. Value-initialised it is the all-zero row that stands for no row.
struct SCListBoxRow {
    SCListBoxContentRow contentRow{nullptr, 0};
    // The child keys whose child contents are expanded under this row.
    std::vector<uint64> expandedChildKeys;
    uint16 enabled = 0;
    uint16 selected = 0;
    // 0 for the root content's rows, the parent's level + 1 for a child content's.
    int32 level = 0;
    // The row's rank among the shown rows of its content.
    uint32 position = 0;
    // The child key under which the row's content hangs below its parent row.
    uint64 parentKey = 0;
};
