#pragma once

#include "framework/widgets/CellAlignment.h"
#include "listbox/SCListBoxIconID.h"
#include "listbox/model/ListBoxColumnID.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"

// One column of a list box's layout. Widths are in the normal scale; the enlarged scale multiplies them.
struct SCListBoxColumn {
    // Unique within the list box; never kInvalidColumnID.
    uint64 columnID = kInvalidColumnID;
    // kAlignLeft, kAlignCenter or kAlignRight: of the title and the title icon.
    uint16 alignment = kAlignLeft;
    SCListBoxIconID icon;
    // Size and place of the title icon inside the title cell.
    PMRect iconRect;
    PMReal minWidth = 20.0;
    // A string key, translated for display.
    PMString title;
    // 1..n among the n visible columns, left to right; 0 hidden.
    int32 position = 0;
    // The width grows in the enlarged scale.
    uint16 scalable = 1;
    // The title strip draws the title text only while set.
    uint16 hasTitle = 1;
    // Direction of the column's sort key: 1 ascending, 0 descending.
    uint16 ascending = 1;
    // 1 the first sort key ... 5 the last; 0 not a sort key.
    int16 sortPriority = 0;
    PMReal width = 20.0;

    bool operator==(const SCListBoxColumn&) const = default;
};
