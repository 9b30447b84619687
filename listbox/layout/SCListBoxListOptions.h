#pragma once

#include "listbox/model/ListBoxColumnID.h"
#include "sdk/graphics/PMReal.h"

// The stored options of a list box: heights in the normal scale, the enlarged modes, the selection rules,
// the parts the rows view makes and the title style. What a new list box has before its stored layout is
// read.
struct SCListBoxListOptions {
    PMReal titleHeight = 0.0;
    uint16 enlargedTitles = 0;
    // The rows view pulls the right edge of the title strip it makes in by this much.
    PMReal titleStripRightInset = 0.0;
    // The uniform row height.
    PMReal rowHeight = 0.0;
    uint16 enlargedRows = 0;
    // Read as a signed value: 0 or less makes no horizontal scroll bar, more puts its left edge this much
    // right of the rows view's left - 1.0.
    uint32 horizontalScrollBarIndent = 0;
    // The rows view gives a 15.0-wide strip at its right edge to a vertical scroll bar.
    uint16 scrollBar = 0;
    uint16 rowDragEnabled = 0;
    uint16 multipleSelection = 0;
    // -4 is no limit.
    int32 maxSelectionCount = -4;
    // The last visible column takes up what the rows view's width leaves.
    uint16 stretchLastColumn = 0;
    uint16 selectionEnabled = 1;
    uint16 variableRowHeights = 0;
    // Stored and read back; nothing gives it a meaning.
    uint64 storedColumnID = kInvalidColumnID;
    // How far the header view moves each sort-mark button.
    PMReal sortMarkOffsetX = 0.0;
    PMReal sortMarkOffsetY = 0.0;
    // 1: the sort marks are the client's ten title buttons; anything else uses none.
    uint32 titleStyle = 1;
    // Set by every change of the visible layout or the sort keys; read by nothing.
    uint16 changed = 0;

    bool operator==(const SCListBoxListOptions&) const = default;
};
