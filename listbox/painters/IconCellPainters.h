#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMReal.h"

class IGraphicsContext;
class PMRect;
class PNGArt;

// The kit's disclosure triangle, an icon resource of the plug-in: open at its own ID, closed 20 above it.
inline constexpr uint32 kDisclosureTriangleIconID = 35550;
inline constexpr uint32 kClosedTriangleIconOffset = 20;

// Draws a loaded picture at its 1x size into the rectangle: placed by the alignment (kAlignLeft 1 in from
// the left edge, kAlignCenter, kAlignRight 1 in from the right edge) on whole units and centred vertically,
// dimmed unless enabled. iArtScale is the scale the picture is made for (SelectScaledIconID's), which it is
// shrunk by. Without a graphics port the painting ends silently.
void DrawAlignedIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, PNGArt& ioArt,
                     uint16 iAlignment, uint16 iEnabled, float iArtScale);

// Draws a row's disclosure triangle for a child content into the cell: open when expanded, closed
// otherwise, centred in a box 13 wide whose left edge is iOffset + 1 right of the cell's, dimmed for a row
// that is not enabled. Icon 0 is the kit's own triangle. The rows view passes a further 0 (iReserved); no
// value of it changes the drawing. Without a graphics port the painting ends silently.
void DrawDisclosureTriangle(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, uint32 iIconID,
                            PMReal iOffset, uint16 iEnabled, uint16 iExpanded, int32 iReserved = 0);
