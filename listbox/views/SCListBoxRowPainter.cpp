/*
 * Paints the rows of a list box in the view's content coordinates. DrawRows narrows the visible
 * area to the update region's box and asks the controller for the first row below the clip's top.
 * Each row that meets the clip goes through DrawRowPass twice: pass 0 fills the background, runs
 * the content's background hook, collects its child contents and draws cells and disclosure
 * triangles; pass 1 runs only the content's DrawRow hook. The area under the last row then gets
 * the widget's background. The UI colour table is fetched on first use and cached, and column
 * edges reuse storage kept across rows.
 */
#include "listbox/views/SCListBoxRowPainter.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/painters/GrayLevel.h"
#include "listbox/painters/IconCellPainters.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/IUIColorTable.h"
#include "sdk/graphics/IWidgetDrawUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IControlView.h"
#include "win/WinRegions.h"

#include <algorithm>

namespace {

constexpr int32 kCellColorCode = 12;
constexpr int32 kSelectedRowColorCode = 16;
// A selected row uses the table's selection colour at 90%. Dark UI scales cell and custom stripe
// colours to 40%.
constexpr double kSelectionFactor = 0.9;
constexpr double kDarkUIFactor = 0.4;

// Each channel is multiplied, e.g. (1.0, 0.5, 0.0) at 0.4 gives (0.4, 0.2, 0.0).
PMRGBColor Scaled(const PMRGBColor& iColor, double iFactor) {
    return {iColor.red * iFactor, iColor.green * iFactor, iColor.blue * iFactor};
}

void SetColor(IGraphicsPort* iPortP, const PMRGBColor& iColor) {
    iPortP->SetRGBColor(iColor.red, iColor.green, iColor.blue);
}

PMRect Rounded(PMRect iRect) {
    iRect.Round();
    return iRect;
}

} // namespace

void SCListBoxRowPainter::DrawRows() {
    PMReal totalWidth = 0.0;
    mSetup.attributes->GetTotalWidth(totalWidth);
    const PMReal visibleWidth = mSetup.visible.Width();
    // Rows stop at the columns' total width when the visible area is wider by more than the
    // tolerance, e.g. visible 500 and total 300 give 300. Otherwise they span the visible width.
    const PMReal rowWidth = visibleWidth - kCoordinateTolerance > totalWidth ? totalWidth : visibleWidth;

    PMRect clip = mSetup.visible;
    // With an update region, its bounding box, moved from window to content coordinates, narrows
    // the clip. Without one (a single row drawn at once) the whole visible area is the clip.
    if (mSetup.region != nullptr) {
        RECT box;
        GetRgnBox(mSetup.region, &box);
        PMRect boxInContent(box.left, box.top, box.right, box.bottom);
        mSetup.view->WindowToContentTransform(&boxInContent);
        clip = Intersection(boxInContent, mSetup.visible);
    }
    // An empty clip paints nothing, not even the area below the rows.
    if (clip.IsEmpty())
        return;

    ISCListBoxController* controller = mSetup.controller;
    const int32 count = controller->CountRows();
    // Rows above the clip are never asked for: the controller finds the first one below its top.
    const int32 first = controller->FindFirstRowEndingBelow(clip.Top());
    // Two full passes over the same rows, so each content's DrawRow hook runs only after every row
    // in the clip has its background and cells.
    for (uint32 pass = 0; pass < 2; ++pass) {
        for (int32 row = first; row < count; ++row) {
            PMReal top = 0.0;
            controller->GetRowTop(top, row);
            // The break relies on row tops growing with the index: the first row starting at or
            // below the clip's bottom ends the pass.
            if (top >= clip.Bottom() - kCoordinateTolerance)
                break;
            PMReal height = 0.0;
            const PMReal bottom = top + controller->GetRowHeight(height, row);
            if (clip.Top() + kCoordinateTolerance >= bottom)
                continue;
            DrawRowPass(row, PMRect(0.0, top, rowWidth, bottom), kWholeRowColumnID, pass);
        }
    }

    // Below the last row; a list without rows fills from its top.
    PMReal listBottom = 0.0;
    // The top of the row one past the last is the list's bottom. For a list bottom of 120 and a
    // clip of 0..300, 120..300 is filled; a bottom of 400 leaves nothing to fill.
    controller->GetRowTop(listBottom, count);
    PMRect below = clip;
    below.Top(std::max(clip.Top(), listBottom));
    if (below.Bottom() - kCoordinateTolerance > below.Top() &&
        below.Right() - kCoordinateTolerance > below.Left())
        DrawWidgetBackground(below, 636);
}

void SCListBoxRowPainter::DrawRowPass(int32 iListBoxRow, const PMRect& iRowRect, uint64 iColumnID,
                                      uint32 iPass) {
    ISCListBoxController* controller = mSetup.controller;
    // Without content, neither pass draws anything for the row.
    if (!controller->HasContent())
        return;
    Row row;
    row.index = iListBoxRow;
    row.contentRow = controller->GetRow(iListBoxRow).contentRow;

    PMRect cell = iRowRect;
    // The cell gives up its last unit, e.g. a row 0..300 gets a cell 0..299.
    cell.Right(cell.Right() - 1.0);
    // For one column, ClipToColumn narrows the cell; a column that is not visible draws nothing.
    if (iColumnID != kWholeRowColumnID && !ClipToColumn(iColumnID, mSetup.attributes, &cell))
        return;
    PMRect fill = Rounded(cell);
    if (iColumnID == kWholeRowColumnID)
        fill.Right(kWholeRowRight);

    row.enabled = controller->IsRowEnabled(iListBoxRow) != 0 ? 1 : 0;
    SCThrowGlobalError();
    row.selected = controller->IsRowSelected(iListBoxRow) != 0 ? 1 : 0;
    SCThrowGlobalError();
    row.enlarged = mSetup.attributes->IsEnlargedRows() != 0 ? 1 : 0;
    SCThrowGlobalError();
    // The stripe flag follows the parity: with parity 1, row 0 gets 0 and row 1 gets 1; with
    // parity 0 it is the other way round.
    row.stripe = mSetup.stripes.FlagOf(iListBoxRow);

    PCSCListBoxContent* content = row.contentRow.contentP;
    // Pass 1 needs neither the cell colour nor the child contents, so it returns before they are
    // computed.
    if (iPass == 1) {
        if (content != nullptr) {
            content->DrawRow(mSetup.context, fill, row.contentRow.row, row.enabled, row.selected,
                             row.enlarged, row.stripe, controller);
            SCThrowGlobalError();
        }
        return;
    }
    row.cellColor = UIColor(kCellColorCode);
    if (mSetup.darkUI)
        row.cellColor = Scaled(row.cellColor, kDarkUIFactor);
    // A row without a content object gets the widget's background instead of a stripe.
    if (content == nullptr) {
        DrawWidgetBackground(fill, 352);
        return;
    }
    DrawBackgroundAndCells(row, fill, cell, iColumnID);
}

void SCListBoxRowPainter::DrawBackgroundAndCells(Row& ioRow, const PMRect& iFill, PMRect iCell,
                                                 uint64 iColumnID) {
    // The plain fill comes first, the content's background hook paints over it, and the child
    // contents are read before any cell, since DrawCellTriangles uses them.
    SetColor(mSetup.port, BackgroundOf(ioRow));
    mSetup.port->FillRect(iFill);
    PCSCListBoxContent* content = ioRow.contentRow.contentP;
    content->DrawRowBackground(mSetup.context, iFill, ioRow.contentRow.row, ioRow.enabled, ioRow.selected,
                               ioRow.enlarged, ioRow.stripe, mSetup.controller);
    SCThrowGlobalError();
    content->GetChildContents(ioRow.contentRow.row, mSetup.controller, &ioRow.children);
    SCThrowGlobalError();

    if (iColumnID == kWholeRowColumnID) {
        DrawRowCells(ioRow, iCell);
        return;
    }
    const PMRect& visible = mSetup.visible;
    // A single column is drawn only when its cell overlaps the visible area horizontally.
    if (iCell.Left() >= visible.Right() - kCoordinateTolerance ||
        visible.Left() - kCoordinateTolerance > iCell.Right())
        return;
    DrawCell(ioRow, Rounded(iCell), iColumnID);
}

// Selection wins over stripes; custom stripes use color1 for flag 1 and color2 for flag 0;
// otherwise a grey level picked by flag and look.
PMRGBColor SCListBoxRowPainter::BackgroundOf(const Row& iRow) {
    if (iRow.selected != 0)
        return Scaled(UIColor(kSelectedRowColorCode), kSelectionFactor);
    const SCListBoxStripes& stripes = mSetup.stripes;
    if (stripes.custom != 0) {
        const PMRGBColor& color = iRow.stripe == 1 ? stripes.color1 : stripes.color2;
        return mSetup.darkUI ? Scaled(color, kDarkUIFactor) : color;
    }
    if (mSetup.darkUI)
        return GrayOfLevel(iRow.stripe == 1 ? 60 : 98);
    return GrayOfLevel(iRow.stripe == 1 ? 224 : 246);
}

void SCListBoxRowPainter::DrawRowCells(const Row& iRow, PMRect iCell) {
    // Laid for each row: a content's DrawCell may change the columns.
    LayVisibleColumnEdges(mSetup.attributes, iCell.Left(), mColumnIDs, mEdges);
    const SCListBoxColumnEdges& edges = mEdges;
    const PMRect& visible = mSetup.visible;
    for (int32 column = 0; column < edges.Count(); ++column) {
        const SCListBoxColumnEdges::Span span = edges.CellSpan(column);
        // No later column can be visible.
        if (span.left >= visible.Right() - kCoordinateTolerance)
            return;
        iCell.Left(span.left);
        iCell.Right(span.right);
        // Columns wholly left of the visible area or outside the update region are skipped but do
        // not end the loop.
        if (visible.Left() - kCoordinateTolerance > iCell.Right() || !CellMeetsRegion(iCell))
            continue;
        PMRect drawn = iCell;
        drawn.Left(edges.CellSpanInWholeRow(column).left);
        DrawCell(iRow, Rounded(drawn), edges.ColumnID(column));
    }
}

void SCListBoxRowPainter::DrawCell(const Row& iRow, const PMRect& iCell, uint64 iColumnID) {
    // The port carries the cell colour into the content's DrawCell.
    SetColor(mSetup.port, iRow.cellColor);
    iRow.contentRow.contentP->DrawCell(mSetup.context, iCell, iRow.contentRow.row, iColumnID, iRow.enabled,
                                       iRow.selected, iRow.enlarged, iRow.stripe, mSetup.controller,
                                       mSetup.utils);
    SCThrowGlobalError();
    DrawCellTriangles(iRow, iColumnID, iCell);
}

void SCListBoxRowPainter::DrawCellTriangles(const Row& iRow, uint64 iColumnID, const PMRect& iCell) {
    // A child gets a triangle only when its key is this column and noTriangle is 0; the expanded
    // state is asked for per child.
    for (const SCListBoxChildContentInfo& child : iRow.children) {
        if (child.noTriangle != 0 || child.childKey != iColumnID)
            continue;
        const uint16 expanded = mSetup.controller->IsChildContentExpanded(iRow.index, iColumnID) != 0 ? 1 : 0;
        DrawDisclosureTriangle(mSetup.context, iCell, child.triangleIconID, child.triangleOffset,
                               iRow.enabled, expanded, /*iReserved=*/0);
    }
}

bool SCListBoxRowPainter::CellMeetsRegion(const PMRect& iCell) const {
    if (mSetup.region == nullptr)
        return true;
    PMRect grown = iCell;
    // The cell grows by one unit above and below before being tested against the region in window
    // coordinates.
    grown.Inset(0.0, -1.0);
    mSetup.view->ContentToWindowTransform(&grown);
    const SysRect box = grown.ToSys();
    return RectInRegion(mSetup.region, &box) != 0;
}

void SCListBoxRowPainter::DrawWidgetBackground(const PMRect& iRect, SourceLine iLine) {
    InterfacePtr<IControlView> listBoxView(mSetup.controller, IControlView::kDefaultIID);
    // A missing control view is reported through FailBug with the file tag and the caller's source
    // line.
    if (!listBoxView)
        FailBug(kContentViewFileTag, iLine);
    InterfacePtr<IWidgetDrawUtils> drawUtils = UtilsBoss::Query<IWidgetDrawUtils>();
    if (!drawUtils)
        SCAbortSilently();
    drawUtils->DrawWidgetBackground(listBoxView.get(), mSetup.port, iRect);
}

PMRGBColor SCListBoxRowPainter::UIColor(int32 iCode) {
    // The colour table is queried from the session only once and kept for the painter's life;
    // without one the paint aborts.
    if (!mColors) {
        mColors = InterfacePtr<IUIColorTable>(GetExecutionContextSession(), IUIColorTable::kDefaultIID);
        if (!mColors)
            SCAbortSilently();
    }
    PMRGBColor color;
    mColors->GetUIColor(iCode, color);
    return color;
}
