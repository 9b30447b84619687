// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxController.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ListBoxRedrawModes.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/model/LentVector.h"
#include "listbox/model/ListBoxCellStates.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/RedrawViewNow.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "sdk/widgets/IPanorama.h"

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

// What the rows view redraws. Before a change the rows in view are remembered; after it only the rows that
// moved or came into view and the cells whose state asks for it are invalidated.

namespace {

constexpr SourceLine kRedrawModeLine = 693;

// The rows in view after a change below them are read into an array on the stack up to this many; a taller
// view takes the general way.
constexpr int32 kRowsReadInPlace = 64;

} // namespace

void PCSCListBoxController::CheckInvalidatingMode(uint32 iRedrawMode) {
    if (!IsInvalidatingRedrawMode(iRedrawMode))
        FailBug(kControllerTag, kRedrawModeLine);
}

// Redraw after a change of the rows.

PCSCListBoxController::RedrawBefore PCSCListBoxController::TakeRedrawSnapshot(uint32 iRedrawMode) {
    RedrawBefore before;
    if (iRedrawMode == kRedrawNothing)
        return before;
    const SCListBoxRowTops& rowTops = RowTops();
    before.listBottom = rowTops.Top(rowTops.CountRows());
    if (rowTops.CountRows() == 0)
        return before;
    const RowsView rowsView = RequireRowsView(kRowsViewLine);
    const auto [first, end] = RowsMeeting(rowTops, VisibleContentArea(rowsView.view.get()));
    before.firstRow = first;
    before.rows.swap(mSpareRedrawBuffers.beforeRows);
    before.rows.clear();
    // The has-state flags are read when rows are redrawn: rows that stay ask no cell state.
    mModel.ForEachContentRowIn(first, end, [&](int32 iRow, const SCListBoxContentRow& iContentRow) {
        before.rows.push_back({iContentRow, 0, rowTops.Top(iRow), rowTops.Top(iRow + 1)});
    });
    return before;
}

bool PCSCListBoxController::RecordChangeInstead(RedrawBefore& oBefore) {
    bool variableHeights = false;
    const PMReal rowHeight = ShownRowHeight(&variableHeights);
    if (variableHeights)
        return false;
    oBefore.fromChangeRecord = true;
    oBefore.rowCount = mModel.CountRows();
    // As RowTops puts the bottom of the list.
    oBefore.listBottom = (rowHeight - 1.0) * oBefore.rowCount;
    mModel.ResetLowestChangedRow();
    return true;
}

void PCSCListBoxController::RedrawChangedRows(
    int32 iFirstChangedRow, uint32 iRedrawMode,
    const std::vector<SCListBoxRedrawChangedInfo>& iRedrawChangedInfos) {
    RedrawBefore before;
    for (const SCListBoxRedrawChangedInfo& info : iRedrawChangedInfos)
        before.rows.push_back({info.contentRow, info.hasState});
    before.hasTops = false;
    // The old bottom is not known: whatever lies below the rows now may have shown rows before.
    before.listBottom = static_cast<int32>(iRedrawChangedInfos.size()) > mModel.CountRows()
                            ? std::numeric_limits<PMReal>::infinity()
                            : 0.0;
    RedrawChanged(iFirstChangedRow, iRedrawMode, before);
}

void PCSCListBoxController::RedrawChanged(int32 iFirstChangedRow, uint32 iRedrawMode,
                                          RedrawBefore& ioBefore) {
    if (iRedrawMode == kRedrawNothing)
        return;
    // The before-state's rows serve the next snapshot.
    struct GiveBack {
        std::vector<SCListBoxRedrawPlan::BeforeRow>& rows;
        std::vector<SCListBoxRedrawPlan::BeforeRow>& spare;
        ~GiveBack() {
            if (rows.capacity() > spare.capacity())
                spare.swap(rows);
        }
    } giveBack{ioBefore.rows, mSpareRedrawBuffers.beforeRows};
    LentVector<uint64> columnIDsLent(mSpareRedrawBuffers.columnIDs);
    RequireAttributes(712)->GetVisibleColumnIDs(&*columnIDsLent);
    const std::vector<uint64>& columnIDs = *columnIDsLent;
    const RowsView rowsView = RequireRowsView(kRowsViewLine);
    const PMRect visible = VisibleContentArea(rowsView.view.get());

    // What stands in view now, read before any client code runs (which may change the rows).
    const SCListBoxRowTops& rowTops = RowTops();
    const auto [first, end] = RowsMeeting(rowTops, visible);
    LentVector<SCListBoxRedrawPlan::RowInView> rowsInViewLent(mSpareRedrawBuffers.rowsInView);
    SCListBoxRedrawPlan plan(ioBefore, rowTops, first, end, mModel.LowestChangedRow(), iFirstChangedRow,
                             *rowsInViewLent);
    const RowsInView rowsInView{rowsView, columnIDs, plan, iRedrawMode};
    if (plan.AllRowsStayed() && end - first <= kRowsReadInPlace)
        RedrawRowsThatAllStayed(rowsInView);
    else
        RedrawRowsThatMayHaveMoved(rowsInView);

    if (const std::optional<SCListBoxRedrawPlan::Band> band = plan.VacatedBand()) {
        const PMRect vacated =
            Intersection(visible, PMRect(visible.Left(), band->top, visible.Right(), band->bottom));
        if (!vacated.IsEmpty()) {
            CheckInvalidatingMode(iRedrawMode);
            rowsView.view->Invalidate(&vacated);
        }
    }
}

void PCSCListBoxController::RedrawRowsThatAllStayed(const RowsInView& iRows) {
    const int32 first = iRows.plan.First();
    const int32 end = iRows.plan.End();
    // Their content rows are read before any client code runs (which may change the rows).
    std::array<SCListBoxContentRow, kRowsReadInPlace> contentRows;
    const auto rowCount = static_cast<std::size_t>(end - first);
    mModel.ForEachContentRowIn(first, end, [&](int32 iRow, const SCListBoxContentRow& iContentRow) {
        contentRows[static_cast<std::size_t>(iRow - first)] = iContentRow;
    });
    LentVector<uint32> states(mSpareRedrawBuffers.cellStates);
    bool anyToRedraw = false;
    for (std::size_t at = 0; at < rowCount; ++at)
        anyToRedraw =
            AskStatesOfRowThatStayed(contentRows[at], at, rowCount, iRows.columnIDs, *states) || anyToRedraw;
    SCThrowGlobalError();
    for (std::size_t at = 0; anyToRedraw && at < rowCount; ++at) {
        const int32 row = first + static_cast<int32>(at);
        if (row >= mModel.CountRows())
            break;
        // No flag was recorded: the redraw reads it.
        RedrawCellsOfRowThatStayed(iRows, row, *states, at, /*iHasState=*/0);
    }
}

void PCSCListBoxController::RedrawRowsThatMayHaveMoved(const RowsInView& iRows) {
    SCListBoxRedrawPlan& plan = iRows.plan;
    mModel.ForEachContentRowIn(
        plan.First(), plan.End(),
        [&](int32 iRow, const SCListBoxContentRow& iContentRow) { plan.SeeRow(iRow, iContentRow); });
    const std::vector<SCListBoxRedrawPlan::RowInView>& rows = plan.Rows();

    // The cell states of the rows that stayed; a host error that a question leaves is thrown once all are
    // asked.
    LentVector<uint32> states(mSpareRedrawBuffers.cellStates);
    for (std::size_t at = 0; at < rows.size(); ++at)
        if (rows[at].redraw == SCListBoxRedrawPlan::RowRedraw::kStayed)
            AskStatesOfRowThatStayed(rows[at].contentRow, at, rows.size(), iRows.columnIDs, *states);
    SCThrowGlobalError();

    for (std::size_t at = 0; at < rows.size(); ++at) {
        const int32 row = plan.First() + static_cast<int32>(at);
        if (row >= mModel.CountRows())
            break;
        switch (rows[at].redraw) {
        case SCListBoxRedrawPlan::RowRedraw::kUnseen:
            CheckInvalidatingMode(iRows.redrawMode);
            iRows.rowsView.services->InvalidateCellArea(row, kWholeRowColumnID, /*iHasState=*/1, 0.0, 0.0);
            break;
        case SCListBoxRedrawPlan::RowRedraw::kMoved:
            RedrawRowCell(iRows.rowsView, row, kWholeRowColumnID, iRows.redrawMode, rows[at].hasStateBefore,
                          iRows.columnIDs);
            break;
        case SCListBoxRedrawPlan::RowRedraw::kStayed:
            RedrawCellsOfRowThatStayed(iRows, row, *states, at, rows[at].hasStateBefore);
            break;
        }
    }
}

bool PCSCListBoxController::AskStatesOfRowThatStayed(const SCListBoxContentRow& iContentRow, std::size_t iAt,
                                                     std::size_t iRowCount,
                                                     const std::vector<uint64>& iColumnIDs,
                                                     std::vector<uint32>& ioStates) {
    PCSCListBoxContent* const contentP = iContentRow.contentP;
    if (!contentP)
        return false;
    // In locals that no call can reach: the client's code called in between would otherwise make every
    // question read them from memory again.
    const int32 contentRowNumber = iContentRow.row;
    const uint64* const columnIDsP = iColumnIDs.data();
    const std::size_t columnCount = iColumnIDs.size();
    bool asked = false;
    for (std::size_t column = columnCount; column-- > 0;) {
        uint32 state = kCellStateNone;
        contentP->GetCellState(contentRowNumber, columnIDsP[column], this, nullptr, &state);
        if (state == kCellStateNone)
            continue;
        if (ioStates.empty())
            ioStates.resize(iRowCount * columnCount);
        ioStates[iAt * columnCount + column] = state;
        asked = true;
    }
    return asked;
}

void PCSCListBoxController::RedrawCellsOfRowThatStayed(const RowsInView& iRows, int32 iListBoxRow,
                                                       const std::vector<uint32>& iStates, std::size_t iAt,
                                                       uint16 iHasState) {
    if (iStates.empty())
        return;
    const std::size_t columnCount = iRows.columnIDs.size();
    for (std::size_t column = columnCount; column-- > 0;) {
        const uint32 state = iStates[iAt * columnCount + column];
        if (state > kCellStateBoth)
            FailBug(kControllerTag, 754);
        if (!iRows.plan.RedrawsCell(iListBoxRow, state))
            continue;
        RedrawRowCell(iRows.rowsView, iListBoxRow, iRows.columnIDs[column], iRows.redrawMode, iHasState,
                      iRows.columnIDs);
    }
}

void PCSCListBoxController::RedrawRowCell(const RowsView& iRowsView, int32 iListBoxRow, uint64 iColumnID,
                                          uint32 iRedrawMode, uint16 iHasState,
                                          const std::vector<uint64>& iVisibleColumnIDs) {
    if (iRedrawMode == kRedrawNothing)
        return;
    CheckInvalidatingMode(iRedrawMode);
    uint16 hasState = iHasState;
    if (hasState == 0 && iListBoxRow >= 0 && iListBoxRow < mModel.CountRows())
        ReadCellState(mModel.GetRow(iListBoxRow).contentRow, iColumnID, &hasState, nullptr,
                      &iVisibleColumnIDs);
    iRowsView.services->InvalidateCellArea(iListBoxRow, iColumnID, hasState, 0.0, 0.0);
}

// Redraws that the client asks for.

void PCSCListBoxController::RedrawCell(int32 iListBoxRow, uint64 iColumnID, PMReal iDX, PMReal iDY) {
    GuardedEntry(kControllerTag, 1858, [&] {
        if (iListBoxRow < 0 || iListBoxRow >= mModel.CountRows())
            SCArgCheckFailed(kControllerTag, 1846, "0 <= iListBoxRow && iListBoxRow<mRows.size()");
        const RowsView rowsView = RequireRowsView(1849);
        uint16 hasState = 0;
        ReadCellState(mModel.GetRow(iListBoxRow).contentRow, iColumnID, &hasState, nullptr);
        rowsView.services->InvalidateCellArea(iListBoxRow, iColumnID, hasState, iDX, iDY);
    });
}

void PCSCListBoxController::RedrawContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID,
                                              PMReal iDX, PMReal iDY) {
    GuardedEntry(kControllerTag, 1829, [&] {
        const int32 row = mModel.FindLast(iContentRow);
        if (row >= 0)
            RedrawCell(row, iColumnID, iDX, iDY);
    });
}

void PCSCListBoxController::InvalidateView() {
    GuardedEntry(kControllerTag, 1872, [&] {
        // The client may have changed any row, heights included.
        mRowHeightsChanged = true;
        RequireRowsView(kRowsViewRefreshLine).view->Invalidate(nullptr);
    });
}

void PCSCListBoxController::InvalidateViewAndHeader() {
    GuardedEntry(kControllerTag, 1886, [&] {
        mRowHeightsChanged = true;
        RequireRowsView(kRowsViewRefreshLine).view->Invalidate(nullptr);
        InvalidateHeader();
    });
}

void PCSCListBoxController::InvalidateHeader() {
    const InterfacePtr<IPanorama> panorama(this);
    PCSCListBoxPanorama* listBoxPanoramaP = ListBoxPanoramaOf(panorama.get());
    if (!listBoxPanoramaP)
        FailBug(kControllerTag, 623);
    PCSCListBoxPanorama* titleStripPanoramaP = listBoxPanoramaP->GetLinkedPanorama();
    if (!titleStripPanoramaP)
        return;
    const InterfacePtr<IControlView> titleStrip(titleStripPanoramaP);
    if (!titleStrip)
        FailBug(kControllerTag, 630);
    titleStrip->Invalidate(nullptr);
}

void PCSCListBoxController::ForceRedraw() {
    GuardedEntry(kControllerTag, 1948, [&] { RedrawViewNow(RequireRowsView(1939).view.get()); });
}

void PCSCListBoxController::RefreshView() {
    RequireRowsView(797).services->UpdateScrollBars();
}

void PCSCListBoxController::DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow,
                                    uint64 iColumnID) {
    GuardedEntry(kControllerTag, 1483, [&] {
        CheckRowInRange(iListBoxRow, 1474);
        RequireRowsView(1477).services->DrawRow(iGraphicsContextP, iListBoxRow, iColumnID);
    });
}

void PCSCListBoxController::DrawContentRow(IGraphicsContext* iGraphicsContextP,
                                           const SCListBoxContentRow& iContentRow, uint64 iColumnID) {
    GuardedEntry(kControllerTag, 1457, [&] {
        const int32 row = mModel.FindLast(iContentRow);
        if (row >= 0)
            DrawRow(iGraphicsContextP, row, iColumnID);
    });
}
