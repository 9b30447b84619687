#pragma once

#include "sdk/base/PMTypes.h"

// One child content that a row offers (PCSCListBoxContent::GetChildContents).
struct SCListBoxChildContentInfo {
    // Non-zero: no disclosure triangle is drawn for this child.
    uint8 noTriangle = 0;
    // Names the child for GetChildContent and the expansion state: the ID of the column in whose cell the
    // triangle stands.
    uint64 childKey = 0;
    // 0 draws the kit's own triangle.
    uint32 triangleIconID = 0;
    // From the cell's left edge.
    double triangleOffset = 0.0;
};
