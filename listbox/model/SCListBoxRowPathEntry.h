#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "sdk/base/PMTypes.h"

// One entry of a row's ancestor path: an ancestor, or the row itself, and its position among its content's
// rows.
struct SCListBoxRowPathEntry {
    SCListBoxContentRow contentRow;
    uint32 position = 0;
};
