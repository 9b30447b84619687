/*
 * Draws a PNG icon placed in a cell by alignment and centred vertically, and a disclosure triangle
 * through SCIconPainter in a fixed-width box at an offset from the cell's left. Both ask for the
 * graphics port only after the placement is computed.
 */
#include "listbox/painters/IconCellPainters.h"

#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/SCIconPainter.h"
#include "listbox/painters/CellPainterChecks.h"
#include "listbox/painters/SavedGraphicsState.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/PNGArt.h"

#include <cmath>

namespace {

constexpr PMReal kIconInset = 1.0;
constexpr PMReal kTriangleInset = 1.0;
constexpr PMReal kTriangleWidth = 13.0;
// SCIconPainter's alignment code for a centred icon.
constexpr uint32 kIconPainterCentred = 2;

} // namespace

void DrawAlignedIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, PNGArt& ioArt,
                     uint16 iAlignment, uint16 iEnabled, float iArtScale) {
    CheckGraphicsContextArgument(iGraphicsContextP, 842);
    CheckAlignmentArgument(iAlignment, 849);
    PMMatrix matrix;
    PMReal width = ioArt.GetWidth();
    PMReal height = ioArt.GetHeight();
    // One scale for the drawing and the placing: a picture made for 1.5 is drawn at 1 / 1.5 and takes the
    // room of its 1x size, whatever the view's own scale.
    if (iArtScale > 1.0f) {
        matrix.Scale(1.0 / iArtScale, 1.0 / iArtScale);
        width /= iArtScale;
        height /= iArtScale;
    }
    // Rounding up keeps the icon on whole units. Example: a 24-unit picture made for 1.5 is 16
    // tall; in a row from 0 to 21 it sits at ceil(2.5) = 3.
    const PMReal y = std::ceil((iRect.Top() + iRect.Bottom() - height) * 0.5);
    PMReal x = 0.0;
    switch (iAlignment) {
    case kAlignCenter:
        x = std::ceil((iRect.Left() + iRect.Right() - width) * 0.5);
        break;
    case kAlignLeft:
        x = iRect.Left() + kIconInset;
        break;
    // Right alignment lands here, inset 1 from the cell's right edge.
    default:
        x = iRect.Right() - width - kIconInset;
        break;
    }
    matrix.Translate(x, y);
    const InterfacePtr<IGraphicsPort> port = RequireGraphicsPort(iGraphicsContextP);
    const SavedGraphicsState saved(*port);
    // A disabled cell draws the picture's disabled rendering instead of its own.
    if (iEnabled != 0)
        ioArt.Draw(port.get(), matrix);
    else
        ioArt.DrawDisabled(port.get(), matrix);
}

void DrawDisclosureTriangle(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, uint32 iIconID,
                            PMReal iOffset, uint16 iEnabled, uint16 iExpanded, int32 /*iReserved*/) {
    PMRect triangle(iCell);
    // Example: cell left 10 and offset 16 give a triangle box from 27 to 40, in which the icon
    // painter centres the icon.
    triangle.Left(iCell.Left() + iOffset + kTriangleInset);
    triangle.Right(triangle.Left() + kTriangleWidth);
    // An ID of 0 picks the default triangle; the closed triangle's ID is the open one's plus a
    // fixed offset.
    const uint32 openIconID = iIconID != 0 ? iIconID : kDisclosureTriangleIconID;
    const uint32 iconID = iExpanded != 0 ? openIconID : openIconID + kClosedTriangleIconOffset;
    const InterfacePtr<IGraphicsPort> port = RequireGraphicsPort(iGraphicsContextP);
    SCIconPainter(iconID).Draw(port.get(), triangle, iEnabled != 0, kIconPainterCentred);
}
