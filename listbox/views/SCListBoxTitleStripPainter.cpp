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
    return std::floor(iValue + 0.5);
}

} // namespace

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
    ioTitle.work = ioTitle.frame;
    ioTitle.work.Right(ioTitle.work.Right() - 1.0);
    ioTitle.work.Bottom(ioTitle.work.Bottom() - 1.0);

    mPort.SetRGBColor(ioTitle.lineColor.red, ioTitle.lineColor.green, ioTitle.lineColor.blue);
    mPort.NewPath();
    mPort.SetLineWidth(kLineWidth);
    const PMReal bottomLine = LineCoordinate(ioTitle.work.Bottom());
    mPort.MoveTo(0.0, bottomLine);
    mPort.LineTo(kBottomLineEnd, bottomLine);
    mPort.Stroke();

    for (size_t index = 0; index < ioTitle.visibleColumnIDs.size(); ++index)
        DrawColumnTitle(ioTitle, index);

    ioTitle.work.Right(ioTitle.work.Right() + 1.0);
    mPort.SetRGBColor(ioTitle.lineColor.red, ioTitle.lineColor.green, ioTitle.lineColor.blue);
    const PMReal lastLine = LineCoordinate(ioTitle.work.Right());
    StrokeLine(lastLine, LineCoordinate(ioTitle.work.Top()), lastLine, LineCoordinate(ioTitle.work.Bottom()));

    // Without titles the whole strip is the empty part. It reaches the right end of what the strip shows,
    // which lies beyond its frame once the strip follows the rows sideways.
    PMRect empty = ioTitle.work;
    empty.Left(ioTitle.visibleColumnIDs.empty() ? ioTitle.frame.Left() : ioTitle.work.Right() + 1.0);
    const PMReal shownRight = std::max(ioTitle.frame.Right(), mVisible.Right());
    if (shownRight + kCoordinateTolerance >= empty.Left()) {
        empty.Right(shownRight + 1.0);
        FillTitleBackground(mPort, mDarkUI, empty);
    }
}

void SCListBoxTitleStripPainter::DrawColumnTitle(SCListBoxTitleContext& ioTitle, size_t iIndex) {
    ISCListBoxAttributes* attributes = ioTitle.attributes;
    ioTitle.columnID = ioTitle.visibleColumnIDs[iIndex];
    ioTitle.alignment = attributes->GetColumnAlignment(ioTitle.columnID);
    ioTitle.pressed = ioTitle.columnID == ioTitle.pressedColumnID && ioTitle.pressedAtEdge == 0 ? 1 : 0;
    ioTitle.sortPriority = attributes->GetColumnSortPriority(ioTitle.columnID);

    if (iIndex > 0) {
        ioTitle.work.Left(ioTitle.work.Right() + 1.0);
        const PMRGBColor separator = GrayOfLevel(177);
        mPort.SetRGBColor(separator.red, separator.green, separator.blue);
        const PMReal x = LineCoordinate(ioTitle.work.Left());
        StrokeLine(x, LineCoordinate(ioTitle.work.Top()), x, LineCoordinate(ioTitle.work.Bottom()));
        ioTitle.work.Left(ioTitle.work.Left() + 1.0);
    }
    PMReal width = 0.0;
    attributes->GetColumnWidth(width, ioTitle.columnID, /*iScaled=*/1);
    ioTitle.work.Right(ioTitle.work.Left() + width - 1.0);
    ioTitle.titleCell = ioTitle.work;
    ioTitle.titleCell.Round();

    if (ioTitle.pressed != 0) {
        mPort.SetRGBColor(ioTitle.pressedColor.red, ioTitle.pressedColor.green, ioTitle.pressedColor.blue);
        mPort.FillRect(ioTitle.titleCell);
    } else {
        FillTitleBackground(mPort, mDarkUI, ioTitle.titleCell);
    }

    ioTitle.textRect = ioTitle.titleCell;
    if (ioTitle.sortPriority > 0)
        mView.PlaceSortMarkButtons(ioTitle);
    mView.DrawTitleIcon(mContext, ioTitle);
    if (attributes->HasColumnTitle(ioTitle.columnID) != 0) {
        PMRect textRect = ioTitle.textRect;
        textRect.Top(textRect.Top() + 1.0);
        DrawCellText(mContext, textRect, attributes->GetColumnTitle(ioTitle.columnID), ioTitle.alignment,
                     ioTitle.enabled, ioTitle.pressed != 0 ? 2 : 0, ioTitle.enlargedTitles);
    }
}

void SCListBoxTitleStripPainter::StrokeLine(PMReal iX1, PMReal iY1, PMReal iX2, PMReal iY2) {
    mPort.NewPath();
    mPort.MoveTo(iX1, iY1);
    mPort.LineTo(iX2, iY2);
    mPort.Stroke();
}
