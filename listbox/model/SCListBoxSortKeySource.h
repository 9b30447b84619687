#pragma once

#include "listbox/model/SCListBoxSortKey.h"

#include <vector>

// Where a rebuild of the rows takes its sort keys from: the list box's column attributes. Asked once at the
// start of each rebuild, and only when there is something to rebuild.
class SCListBoxSortKeySource {
public:
    virtual ~SCListBoxSortKeySource() = default;
    // Fills the vector with the keys in priority order.
    virtual void GetSortKeys(std::vector<SCListBoxSortSpec>& oSortKeys) = 0;
};
