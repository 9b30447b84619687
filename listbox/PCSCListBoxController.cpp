// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxController.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/text/KeyStrings.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/ListBoxRedrawModes.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/model/ListBoxCellStates.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/model/ListBoxSortKeys.h"
#include "listbox/views/SCListBoxContentViewServices.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

// The rows and their order: the update scope, the row operations, sorting and the cells the client reports
// changed; beside them the stripes, which the rows view keeps, and the lookups of the list box's other parts.

// The update scope.

int32 PCSCListBoxController::BeginUpdate(uint32 iRedrawMode) {
    // Only the outermost BeginUpdate clears the pending flag and sets the mode. BeginUpdate(A)
    // then BeginUpdate(B) returns 1 then 2, and the scope keeps mode A.
    if (mUpdateDepth == 0) {
        mUpdatePending = false;
        mUpdateMode = iRedrawMode;
    }
    return ++mUpdateDepth;
}

void PCSCListBoxController::EndUpdate() {
    GuardedEntry(kControllerTag, 958, [&] {
        // An EndUpdate without a matching BeginUpdate warns and returns, so the depth never goes
        // below 0.
        if (mUpdateDepth <= 0) {
            DebugWarning(kControllerTag, 946);
            return;
        }
        --mUpdateDepth;
        // A resort deferred by InvalidateCell runs only when the outermost scope closes, with that
        // scope's redraw mode.
        if (mUpdateDepth == 0 && mUpdatePending)
            ApplyPendingResort(mUpdateMode);
    });
}

void PCSCListBoxController::ApplyPendingResort(uint32 iRedrawMode) {
    // The snapshot is taken before the rows move, and RedrawChanged gets it with start row 0.
    RedrawBefore snapshot = TakeRedrawSnapshot(iRedrawMode);
    ResortChangedRows();
    RedrawChanged(0, iRedrawMode, snapshot);
}

// The rows.

int32 PCSCListBoxController::CountRows() {
    int32 count = 0;
    // count stays 0 unless the guarded lambda stores the model's count.
    GuardedEntry(kControllerTag, 977, [&] { count = mModel.CountRows(); });
    return count;
}

PCSCListBoxContent* PCSCListBoxController::GetContent() {
    return mModel.GetRootContent();
}

bool PCSCListBoxController::HasContent() {
    return mModel.GetRootContent() != nullptr;
}

const SCListBoxRow& PCSCListBoxController::GetRow(int32 iListBoxRow) {
    // The reference holds until the next change of the rows.
    return mModel.GetRow(iListBoxRow);
}

void PCSCListBoxController::CheckRowInRange(int32 iListBoxRow, SourceLine iLine) const {
    // Valid rows are 0 to CountRows() - 1: with 5 rows, both 5 and -1 fail.
    if (iListBoxRow < 0 || iListBoxRow >= mModel.CountRows())
        SCArgCheckFailed(kControllerTag, iLine, "0 <= iListBoxRow && iListBoxRow < mRows.size()");
}

int32 PCSCListBoxController::FindContentRow(const SCListBoxContentRow& iContentRow) {
    // Gives the first list box row showing that content row; InvalidateContentCell uses the last
    // instead.
    return mModel.FindFirst(iContentRow);
}

void PCSCListBoxController::SetContent(PCSCListBoxContent* iContentP, uint64 iChildKeyToExpand) {
    // Clearing a list box that has no content returns at once, without looking up the rows view.
    if (!iContentP && !mModel.GetRootContent())
        return;
    GuardedEntry(kControllerTag, 1287, [&] {
        try {
            // The rows view is required before the model changes, so a list box without its view
            // fails with the old content still in place.
            const RowsView rowsView = RequireRowsView(1256);
            // Only clearing tells the view first, while the model still holds the old rows.
            if (!iContentP)
                rowsView.services->OnContentCleared();
            mModel.SetContent(iContentP, iChildKeyToExpand);
            rowsView.view->Invalidate(nullptr);
            RefreshView();
        } catch (...) {
            // No half-built list: the list box is left without content.
            mModel.Clear();
            throw;
        }
    });
}

void PCSCListBoxController::InsertContentRows(PCSCListBoxContent* iContentP, uint64 iParentKey,
                                              int32 iFirstRow, int32 iNumRows, uint64 iChildKeyToExpand,
                                              uint32 iRedrawMode) {
    // A count of zero or less changes nothing.
    if (iNumRows <= 0)
        return;
    GuardedEntry(kControllerTag, 1236, [&] {
        const int32 level = mModel.LevelOfNewRows(iContentP, iParentKey, iFirstRow);
        // The notes panel appends its rows one at a time: each is placed by one search, and only the rows in
        // view from its place on moved.
        RedrawBefore snapshot;
        // The single-search path needs all of these: a redraw, new top-level rows of the root
        // content, no child to expand, and an append the model can place by search. Otherwise, or
        // when RecordChangeInstead declines, a full snapshot is taken.
        const bool placedBySearch = iRedrawMode != kRedrawNothing && iContentP == mModel.GetRootContent() &&
                                    level == 0 && iChildKeyToExpand == kInvalidColumnID &&
                                    mModel.PlacesAppendedRootRows(iNumRows);
        if (!placedBySearch || !RecordChangeInstead(snapshot))
            snapshot = TakeRedrawSnapshot(iRedrawMode);
        mModel.AppendContentRows(iContentP, iParentKey, iFirstRow, iNumRows, level, iChildKeyToExpand);
        // Only the rows the model marks changed are resorted before the redraw.
        ResortChangedRows();
        RedrawChanged(0, iRedrawMode, snapshot);
        RefreshView();
    });
}

void PCSCListBoxController::RemoveRows(int32 iListBoxRow, int32 iNumRows, uint32 iRedrawMode) {
    if (iNumRows < 1)
        return;
    GuardedEntry(kControllerTag, 1147, [&] {
        mModel.CheckRowRun(iListBoxRow, iNumRows);
        // kRedrawChangedAlso only raises a debug warning; the removal goes on with that mode.
        if (iRedrawMode == kRedrawChangedAlso)
            DebugWarning(kControllerTag, 1134);
        // Consecutive indices: row 4 with 3 rows gives {4, 5, 6}.
        std::vector<int32> rows(static_cast<std::size_t>(iNumRows));
        std::iota(rows.begin(), rows.end(), iListBoxRow);
        RemoveRowsByIndex(rows, iRedrawMode);
    });
}

void PCSCListBoxController::RemoveRowsByIndex(const std::vector<int32>& iListBoxRows, uint32 iRedrawMode) {
    if (iListBoxRows.empty())
        return;
    GuardedEntry(kControllerTag, 424, [&] {
        mModel.CheckRowIndices(iListBoxRows);
        if (iRedrawMode == kRedrawChangedAlso)
            DebugWarning(kControllerTag, 354);
        RedrawBefore snapshot = TakeRedrawSnapshot(iRedrawMode);
        // EraseRows reports whether any erased row was selected.
        const bool selectedErased = mModel.EraseRows(iListBoxRows);
        // The redraw starts from the first index as given, not the smallest.
        RedrawChanged(iListBoxRows.front(), iRedrawMode, snapshot);
        RefreshView();
        if (selectedErased) {
            // The selection message goes out before SCThrowGlobalError, so listeners are told even
            // when an error is then raised.
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
            SCThrowGlobalError();
        }
    });
}

uint16 PCSCListBoxController::RemoveContentRows(const SCListBoxContentRow& iContentRow, int32 iNumRows,
                                                bool16 iShiftFollowingRows, uint32 iRedrawMode) {
    GuardedEntry(kControllerTag, 1083, [&] {
        RedrawBefore snapshot = TakeRedrawSnapshot(iRedrawMode);
        const SCListBoxRowModel::Removal removal =
            mModel.RemoveContentRows(iContentRow, iNumRows,
                                     iShiftFollowingRows ? SCListBoxRowModel::Shift::kCloseGap
                                                         : SCListBoxRowModel::Shift::kKeepRowNumbers);
        // When nothing was erased there is no redraw, no refresh and no message.
        if (removal.erased == 0)
            return;
        if (iShiftFollowingRows && iNumRows > 0) {
            // The records speak of the content's rows as the content now numbers them.
            const int64 firstBehind = int64{iContentRow.row} + iNumRows;
            for (SCListBoxRedrawPlan::BeforeRow& record : snapshot.rows) {
                SCListBoxContentRow& row = record.contentRow;
                if (row.contentP != iContentRow.contentP || row.row < iContentRow.row)
                    continue;
                row.row = row.row < firstBehind ? -1 : row.row - iNumRows;
            }
        }
        RedrawChanged(0, iRedrawMode, snapshot);
        RefreshView();
        if (removal.selectedErased)
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
    });
    // The answer is 0 whatever was removed.
    return 0;
}

void PCSCListBoxController::BuildRows(PCSCListBoxContent* iContentP, std::vector<SCListBoxRow>* oRows) {
    // A null output vector builds nothing.
    if (!oRows)
        return;
    // A copy: Compare may start another rebuild, which refills the shared keys.
    const std::vector<SCListBoxSortSpec> sortKeys = ListBoxSortSpecs;
    mModel.BuildSubtree(iContentP, sortKeys, *oRows);
}

void PCSCListBoxController::RebuildRows() {
    // Every row is resorted, not only the changed ones.
    mModel.Rebuild(SCListBoxRowModel::Resort::kAllRows);
}

void PCSCListBoxController::ResortChangedRows() {
    mModel.Rebuild(SCListBoxRowModel::Resort::kChangedRows);
}

void PCSCListBoxController::GetSortKeys(std::vector<SCListBoxSortSpec>& oSortKeys) {
    // The attributes fill the caller's vector; a missing attributes interface raises a bug alert
    // first.
    RequireAttributes(778)->GetSortSpecs(&oSortKeys);
}

// Sorting.

void PCSCListBoxController::SetSortColumn(uint64 iColumnID, uint32 iMode) {
    GuardedEntry(kControllerTag, 2479, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2468);
        // Pending errors are raised before the answer is used, and only a reported change resorts
        // and repaints.
        const bool changed = attributes->SetSortColumn(iColumnID, iMode) != 0;
        SCThrowGlobalError();
        if (changed)
            ShowNewSortKeys();
    });
}

bool16 PCSCListBoxController::RemoveSortColumn(uint64 iColumnID) {
    bool16 removed = kFalse;
    GuardedEntry(kControllerTag, 2071, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2059);
        // As in SetSortColumn, the answer is kTrue only when the attributes report a removal, and
        // only then are the rows resorted and repainted.
        removed = attributes->RemoveSortColumn(iColumnID) != 0 ? kTrue : kFalse;
        SCThrowGlobalError();
        if (removed)
            ShowNewSortKeys();
    });
    return removed;
}

void PCSCListBoxController::ShowNewSortKeys() {
    // The rows are resorted before the rows view and the header are invalidated, so the repaint
    // shows the new order.
    ResortChangedRows();
    RequireRowsView(kRowsViewRefreshLine).view->Invalidate(nullptr);
    InvalidateHeader();
}

void PCSCListBoxController::ToggleSortDirection(uint64 iColumnID) {
    GuardedEntry(kControllerTag, 2530, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2522);
        const uint16 ascending = attributes->IsColumnSortAscending(iColumnID);
        // Nonzero turns to 0, and 0 turns to 1.
        attributes->SetColumnSortAscending(iColumnID, ascending != 0 ? 0 : 1);
        SCThrowGlobalError();
        // The resort runs at once, even inside an update scope, unlike the deferred resort of
        // InvalidateCell.
        ApplyPendingResort(kRedrawChanged);
        // The sort mark shows the direction.
        InvalidateHeader();
    });
}

// Cells that changed.

void PCSCListBoxController::InvalidateCell(int32 iListBoxRow, uint64 iColumnID) {
    GuardedEntry(kControllerTag, 915, [&] {
        CheckRowInRange(iListBoxRow, 869);
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(874);
        std::vector<SCListBoxSortSpec> sortKeys;
        attributes->GetSortSpecs(&sortKeys);
        // The whole-row column counts as a sort key whenever any key exists; any other column
        // counts only when it is itself a key.
        const bool isSortKey =
            iColumnID == kWholeRowColumnID
                ? !sortKeys.empty()
                : std::any_of(sortKeys.begin(), sortKeys.end(),
                              [&](const SCListBoxSortSpec& key) { return key.columnID == iColumnID; });
        // The changed cell may change its row's height.
        mRowHeightsChanged = true;
        // The cell is repainted outside an update scope, or inside one whose mode is not
        // kRedrawNothing. Inside a scope, the mode is first checked to be one that invalidates.
        if (mUpdateDepth == 0 || mUpdateMode != kRedrawNothing) {
            const RowsView rowsView = RequireRowsView(kRowsViewLine);
            if (mUpdateDepth > 0)
                CheckInvalidatingMode(mUpdateMode);
            uint16 hasState = 0;
            // hasState is the cell's own, or, for the whole-row column, the union over the visible
            // columns.
            ReadCellState(mModel.GetRow(iListBoxRow).contentRow, iColumnID, &hasState, nullptr);
            rowsView.services->InvalidateCellArea(iListBoxRow, iColumnID, hasState, 0.0, 0.0);
        }
        if (!isSortKey)
            return;
        // Marked now: the row's index means nothing once other rows moved.
        mModel.MarkRowOrderStale(iListBoxRow);
        // Outside a scope the rows are resorted now; inside one, the EndUpdate of the outermost
        // scope does it.
        if (mUpdateDepth == 0)
            ApplyPendingResort(kRedrawChanged);
        else
            mUpdatePending = true;
    });
}

void PCSCListBoxController::InvalidateContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID) {
    GuardedEntry(kControllerTag, 854, [&] {
        // The last list box row showing the content row is invalidated; a content row not in the
        // list changes nothing.
        const int32 row = mModel.FindLast(iContentRow);
        if (row >= 0)
            InvalidateCell(row, iColumnID);
    });
}

void PCSCListBoxController::GetCellState(int32 iListBoxRow, uint64 iColumnID, uint16* oHasState,
                                         uint32* oState) {
    GuardedEntry(kControllerTag, 1578, [&] {
        CheckRowInRange(iListBoxRow, 1500);
        ReadCellState(mModel.GetRow(iListBoxRow).contentRow, iColumnID, oHasState, oState);
    });
}

void PCSCListBoxController::ReadCellState(SCListBoxContentRow iContentRow, uint64 iColumnID,
                                          uint16* oHasState, uint32* oState,
                                          const std::vector<uint64>* iVisibleColumnIDs) {
    // A single column is answered by its content directly; with no content, the outputs are left
    // unwritten.
    if (iColumnID != kWholeRowColumnID) {
        if (!iContentRow.contentP)
            return;
        iContentRow.contentP->GetCellState(iContentRow.row, iColumnID, this, oHasState, oState);
        SCThrowGlobalError();
        return;
    }
    // For the whole row the outputs are zeroed before anything else, so a row without content
    // reports none.
    if (oHasState)
        *oHasState = 0;
    if (oState)
        *oState = 0;
    std::vector<uint64> columnIDs;
    // The visible columns are fetched only when the caller passed none.
    if (!iVisibleColumnIDs) {
        columnIDs = VisibleColumnIDs(RequireAttributes(kCellStateAttributesLine).get());
        iVisibleColumnIDs = &columnIDs;
    }
    if (!iContentRow.contentP)
        return;
    // The union of the cells: has-state when one cell has it, state 3 when the cells hold both 1 and 2.
    for (auto column = iVisibleColumnIDs->rbegin(); column != iVisibleColumnIDs->rend(); ++column) {
        uint16 hasState = 0;
        uint32 state = 0;
        iContentRow.contentP->GetCellState(iContentRow.row, *column, this, &hasState, &state);
        SCThrowGlobalError();
        // Once the union is both, later states are not added to it; a state above both raises a
        // bug alert.
        if (state != kCellStateNone && oState && *oState != kCellStateBoth) {
            if (state > kCellStateBoth)
                FailBug(kControllerTag, 1549);
            *oState |= state;
        }
        if (hasState != 0 && oHasState)
            *oHasState = 1;
        if ((!oState || *oState == kCellStateBoth) && (!oHasState || *oHasState != 0))
            break;
    }
}

// Stripes, kept by the rows view.

void PCSCListBoxController::SetStripeParity(uint32 iParity) {
    GuardedEntry(kControllerTag, 3600, [&] { RequireRowsView(3596).services->SetStripeParity(iParity); });
}

uint32 PCSCListBoxController::GetStripeParity() {
    // 1 is returned if the guarded lambda does not store the view's parity.
    uint32 parity = 1;
    GuardedEntry(kControllerTag, 3625, [&] { parity = RequireRowsView(3620).services->GetStripeParity(); });
    return parity;
}

void PCSCListBoxController::SetStripeColor1(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) {
    GuardedEntry(kControllerTag, 3647, [&] {
        // The three components are packed into one PMRGBColor for the view.
        RequireRowsView(3642).services->SetStripeColor1(PMRGBColor{iRed, iGreen, iBlue});
    });
}

void PCSCListBoxController::SetStripeColor2(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) {
    GuardedEntry(kControllerTag, 3668, [&] {
        RequireRowsView(3663).services->SetStripeColor2(PMRGBColor{iRed, iGreen, iBlue});
    });
}

// The other parts of the list box.

InterfacePtr<ISCListBoxAttributes> PCSCListBoxController::RequireAttributes(SourceLine iLine) const {
    // Queried from this controller; a missing interface raises a bug alert with the caller's
    // report line.
    InterfacePtr<ISCListBoxAttributes> attributes(this);
    if (!attributes)
        FailBug(kControllerTag, iLine);
    return attributes;
}

PCSCListBoxController::RowsView PCSCListBoxController::RequireRowsView(SourceLine iLine) const {
    RowsView rowsView{InterfacePtr<IControlView>(this), nullptr};
    // The services lookup is cached and redone only when the control view found differs from the
    // last one. Both cache fields change inside this const method.
    if (rowsView.view.get() != mRowsViewP) {
        mRowsViewP = rowsView.view.get();
        mRowsViewServicesP = ListBoxContentViewOf(rowsView.view.get());
    }
    rowsView.services = mRowsViewServicesP;
    // A view without content-view services raises a bug alert.
    if (!rowsView.services)
        FailBug(kControllerTag, iLine);
    return rowsView;
}

std::vector<uint64> PCSCListBoxController::VisibleColumnIDs(ISCListBoxAttributes* iAttributesP) const {
    std::vector<uint64> columnIDs;
    // The attributes fill an empty vector, which is returned by value.
    iAttributesP->GetVisibleColumnIDs(&columnIDs);
    return columnIDs;
}

PMString& PCSCListBoxController::ReservedText(PMString& oText, int32, int32) {
    // Empty untranslatable text, whatever the row and column.
    oText = MakeUntranslatable("");
    return oText;
}
