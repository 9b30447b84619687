/*
 * Paints a list box's title strip. DrawTitleStrip sets the line colour and vertical limits,
 * strokes a line along the bottom, then draws each visible column's title through DrawColumnTitle.
 * Each title rewrites the title fields of the shared context (column, cell, text rectangle,
 * pressed state, sort priority) before the view places sort marks and draws the icon. A closing
 * column line and a background fill for the strip right of the last title follow. Port colour is
 * set anew before each stroke because title drawing changes it.
 */
#include "listbox/views/SCListBoxTitleStripPainter.h"

#include "framework/widgets/IconResources.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/painters/CellTextPainter.h"
#include "listbox/painters/GrayLevel.h"
#include "listbox/painters/SavedGraphicsState.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxHeaderView.h"
#include "sdk/graphics/IGraphicsPort.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr PMReal kLineWidth = 1.0;
// The bottom line runs this far right, whatever the columns' width.
constexpr PMReal kBottomLineEnd = 30000.0;

// Lines fall on whole units.
PMReal LineCoordinate(PMReal iValue) {
    // Rounds half up: 10.5 becomes 11, 10.4 becomes 10.
    return std::floor(iValue + 0.5);
}

} // namespace

// The dark look is read once, when the painter is made.
SCListBoxTitleStripPainter::SCListBoxTitleStripPainter(PCSCListBoxHeaderView& iView,
                                                       IGraphicsContext* iGraphicsContextP,
                                                       IGraphicsPort& iPort, const PMRect& iVisible)
    : mView(iView), mContext(iGraphicsContextP), mPort(iPort), mVisible(iVisible),
      mDarkUI(GetUILook(&iView).dark) {}

void SCListBoxTitleStripPainter::FillTitleBackground(IGraphicsPort& iPort, bool iDarkUI,
                                                     const PMRect& iRect) {
    SavedGraphicsState saved(iPort);
    const PMRGBColor background = GrayOfLevel(iDarkUI ? 120 : 229);
    iPort.SetRGBColor(background.red, background.green, background.blue);
    iPort.FillRect(iRect);
}

void SCListBoxTitleStripPainter::DrawTitleStrip(SCListBoxTitleContext& ioTitle) {
    ioTitle.lineColor = GrayOfLevel(mDarkUI ? 57 : 115);
    // The titles, the lines beside them and the empty rest end above the bottom line.
    mTitlesTop = ioTitle.frame.Top();
    // Titles stop one unit above the frame's bottom, where the bottom line lies: a frame 0..20
    // gives titles 0..19 and a line at y 19.
    mTitlesBottom = ioTitle.frame.Bottom() - 1.0;

    mPort.SetRGBColor(ioTitle.lineColor.red, ioTitle.lineColor.green, ioTitle.lineColor.blue);
    mPort.NewPath();
    mPort.SetLineWidth(kLineWidth);
    const PMReal bottomLine = LineCoordinate(mTitlesBottom);
    mPort.MoveTo(0.0, bottomLine);
    mPort.LineTo(kBottomLineEnd, bottomLine);
    mPort.Stroke();

    const SCListBoxColumnEdges& columns = ioTitle.columns;
    // Each call overwrites the title fields of ioTitle, so afterwards they describe the last
    // title.
    for (int32 column = 0; column < columns.Count(); ++column)
        DrawColumnTitle(ioTitle, column);

    // On the column line after the last title; without titles, at the strip's right end.
    const bool hasTitles = columns.Count() > 0;
    const PMReal titlesEnd = hasTitles ? columns.CellSpan(columns.Count() - 1).right : ioTitle.frame.Right();
    // Title drawing may leave the separator, pressed or text colour on the port, so the line
    // colour is set again.
    mPort.SetRGBColor(ioTitle.lineColor.red, ioTitle.lineColor.green, ioTitle.lineColor.blue);
    StrokeColumnLine(titlesEnd);

    // Without titles the whole strip is the empty part. It reaches the right end of what the strip shows,
    // which lies beyond its frame once the strip follows the rows sideways.
    const PMReal emptyLeft = hasTitles ? titlesEnd + SCListBoxColumnEdges::kColumnLine : ioTitle.frame.Left();
    const PMReal shownRight = std::max(ioTitle.frame.Right(), mVisible.Right());
    // The fill runs only when the shown right end reaches the empty part's left, and it goes one
    // unit past that end.
    if (shownRight + kCoordinateTolerance >= emptyLeft)
        FillTitleBackground(mPort, mDarkUI, PMRect(emptyLeft, mTitlesTop, shownRight + 1.0, mTitlesBottom));
}

void SCListBoxTitleStripPainter::DrawColumnTitle(SCListBoxTitleContext& ioTitle, int32 iColumn) {
    ISCListBoxAttributes* attributes = ioTitle.attributes;
    const SCListBoxColumnEdges& columns = ioTitle.columns;
    ioTitle.columnID = columns.ColumnID(iColumn);
    ioTitle.alignment = attributes->GetColumnAlignment(ioTitle.columnID);
    // A press at a title's edge (column resize) does not paint the title as pressed.
    ioTitle.pressed = ioTitle.columnID == ioTitle.pressedColumnID && ioTitle.pressedAtEdge == 0 ? 1 : 0;
    ioTitle.sortPriority = attributes->GetColumnSortPriority(ioTitle.columnID);

    // Every title but the first gets a separator line at the previous cell's right edge.
    if (iColumn > 0) {
        const PMRGBColor separator = GrayOfLevel(177);
        mPort.SetRGBColor(separator.red, separator.green, separator.blue);
        StrokeColumnLine(columns.CellSpan(iColumn - 1).right);
    }
    // A title fills its cell less the cell's last unit.
    const SCListBoxColumnEdges::Span cell = columns.CellSpan(iColumn);
    // A cell 100..200 gives a title 100..199 before rounding.
    ioTitle.titleCell = PMRect(cell.left, mTitlesTop, cell.right - 1.0, mTitlesBottom);
    ioTitle.titleCell.Round();

    if (ioTitle.pressed != 0) {
        mPort.SetRGBColor(ioTitle.pressedColor.red, ioTitle.pressedColor.green, ioTitle.pressedColor.blue);
        mPort.FillRect(ioTitle.titleCell);
    } else {
        FillTitleBackground(mPort, mDarkUI, ioTitle.titleCell);
    }

    // The text starts with the whole title cell; sort-mark placement and the icon may narrow it.
    ioTitle.textRect = ioTitle.titleCell;
    if (ioTitle.sortPriority > 0)
        mView.PlaceSortMarkButtons(ioTitle);
    mView.DrawTitleIcon(mContext, ioTitle);
    if (attributes->HasColumnTitle(ioTitle.columnID) != 0) {
        PMRect textRect = ioTitle.textRect;
        // The text is drawn one unit below the title's top.
        textRect.Top(textRect.Top() + 1.0);
        DrawCellText(mContext, textRect, attributes->GetColumnTitle(ioTitle.columnID), ioTitle.alignment,
                     ioTitle.enabled, ioTitle.pressed != 0 ? 2 : 0, ioTitle.enlargedTitles);
    }
}

void SCListBoxTitleStripPainter::StrokeColumnLine(PMReal iX) {
    const PMReal x = LineCoordinate(iX);
    mPort.NewPath();
    mPort.MoveTo(x, LineCoordinate(mTitlesTop));
    mPort.LineTo(x, LineCoordinate(mTitlesBottom));
    mPort.Stroke();
}
