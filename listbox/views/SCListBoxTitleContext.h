#pragma once

#include "listbox/model/SCListBoxColumnEdges.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"

class IListBoxUtils;
class ISCListBoxAttributes;

// What the title strip's painter hands to the drawing of each title: the strip's state for this paint and
// the title being drawn, whose rectangles move from title to title.
struct SCListBoxTitleContext {
    PMRGBColor lineColor;
    PMRect titleCell;
    // Where the title's text goes; a left-aligned icon pushes its left edge right.
    PMRect textRect;
    uint8 enlargedTitles = 0;
    uint64 columnID = 0;
    uint16 alignment = 0;
    uint8 pressed = 0;
    int16 sortPriority = 0;
    uint64 pressedColumnID = 0;
    uint16 pressedAtEdge = 0;
    PMRGBColor pressedColor;
    uint8 enabled = 0;
    ISCListBoxAttributes* attributes = nullptr;
    // The strip's frame at (0, 0).
    PMRect frame;
    // The titles lie where the rows' cells lie.
    SCListBoxColumnEdges columns;
    IListBoxUtils* utils = nullptr;
};
