#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "sdk/base/PMTypes.h"

// What one list-box row showed before a change of the rows, so that afterwards only the rows that moved and
// the cells whose state asks for it are redrawn.
struct SCListBoxRedrawChangedInfo {
    SCListBoxContentRow contentRow;
    // The row's has-state flag before the change (the union of its visible cells').
    uint16 hasState = 0;

    bool operator==(const SCListBoxRedrawChangedInfo&) const = default;
};
