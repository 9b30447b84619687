// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "listbox/ForwardToLastRow.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/ListBoxRedrawModes.h"
#include "listbox/PCSCListBoxContent.h"
#include "listbox/PCSCListBoxController.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/model/ListBoxColumnID.h"
#include "sdk/observer/ISubject.h"

#include <algorithm>
#include <iterator>

// The selected and enabled flags of the rows, the anchor and focus rows, and the messages to the client.

namespace {

// The check texts of the flag operations, as their reports have always read.
const char* const kFlagRowInRange = "0 <= iListBoxRow && iListBoxRow<mRows.size()";

} // namespace

// The enabled flag.

uint16 PCSCListBoxController::IsRowEnabled(int32 iListBoxRow) {
    return mModel.GetRow(iListBoxRow).enabled;
}

uint16 PCSCListBoxController::IsContentRowEnabled(const SCListBoxContentRow& iContentRow) {
    return ForwardToLastRow<uint16>(mModel, iContentRow, kControllerTag, 2549,
                                    [&](int32 iRow) { return IsRowEnabled(iRow); });
}

bool16 PCSCListBoxController::SetRowEnabled(int32 iListBoxRow, uint16 iEnabled, uint32 iRedrawMode) {
    bool16 changed = kFalse;
    GuardedEntry(kControllerTag, 2623, [&] {
        if (!mModel.SetRowEnabled(iListBoxRow, iEnabled))
            return;
        RedrawFlagsOfRow(iListBoxRow, iRedrawMode);
        changed = kTrue;
    });
    return changed;
}

bool16 PCSCListBoxController::SetContentRowEnabled(const SCListBoxContentRow& iContentRow, uint16 iEnabled,
                                                   uint32 iRedrawMode) {
    return ForwardToLastRow<bool16>(mModel, iContentRow, kControllerTag, 2593,
                                    [&](int32 iRow) { return SetRowEnabled(iRow, iEnabled, iRedrawMode); });
}

// Reading the selection.

const SCListBoxRow& PCSCListBoxController::GetFirstSelectedRow() {
    // The all-zero row when none is selected.
    return mModel.GetRow(mModel.FindFirstSelected());
}

void PCSCListBoxController::GetSelectedContentRows(std::vector<SCListBoxContentRow>* oContentRows) {
    GuardedEntry(kControllerTag, 3199, [&] {
        if (!oContentRows)
            FailBug(kControllerTag, 3186);
        oContentRows->clear();
        for (int32 row : mModel.SelectedRows())
            oContentRows->push_back(mModel.GetRow(row).contentRow);
    });
}

void PCSCListBoxController::GetSelectedRows(std::vector<int32>* oListBoxRows) {
    GuardedEntry(kControllerTag, 3224, [&] {
        if (!oListBoxRows)
            FailBug(kControllerTag, 3212);
        *oListBoxRows = mModel.SelectedRows();
    });
}

uint16 PCSCListBoxController::IsRowSelected(int32 iListBoxRow) {
    return mModel.GetRow(iListBoxRow).selected;
}

uint16 PCSCListBoxController::IsContentRowSelected(const SCListBoxContentRow& iContentRow) {
    return ForwardToLastRow<uint16>(mModel, iContentRow, kControllerTag, 3245,
                                    [&](int32 iRow) { return IsRowSelected(iRow); });
}

// Deselecting.

bool16 PCSCListBoxController::DeselectAll(uint32 iRedrawMode, bool16 iBroadcast) {
    bool16 changed = kFalse;
    GuardedEntry(kControllerTag, 2954, [&] {
        if (RequireAttributes(2929)->IsSelectionEnabled() == 0)
            return;
        if (!DeselectOtherRows(-1, iRedrawMode))
            return;
        if (iBroadcast) {
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
            SCThrowGlobalError();
        }
        changed = kTrue;
    });
    return changed;
}

bool16 PCSCListBoxController::DeselectRow(int32 iListBoxRow, uint32 iRedrawMode, bool16 iBroadcast) {
    bool16 changed = kFalse;
    GuardedEntry(kControllerTag, 3032, [&] {
        if (iListBoxRow < 0 || iListBoxRow >= mModel.CountRows())
            SCArgCheckFailed(kControllerTag, 3003, kFlagRowInRange);
        if (RequireAttributes(3007)->IsSelectionEnabled() == 0)
            return;
        if (!mModel.SetRowSelected(iListBoxRow, 0))
            return;
        RedrawFlagsOfRow(iListBoxRow, iRedrawMode);
        if (iBroadcast)
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
        changed = kTrue;
    });
    return changed;
}

bool16 PCSCListBoxController::DeselectContentRow(const SCListBoxContentRow& iContentRow, uint32 iRedrawMode,
                                                 bool16 iBroadcast) {
    return ForwardToLastRow<bool16>(mModel, iContentRow, kControllerTag, 2982,
                                    [&](int32 iRow) { return DeselectRow(iRow, iRedrawMode, iBroadcast); });
}

bool PCSCListBoxController::DeselectOtherRows(int32 iKeptRow, uint32 iRedrawMode) {
    bool deselected = false;
    // The selected rows alone, in list order: a long list with one selected row is not walked.
    for (int32 row : mModel.SelectedRows()) {
        // Client code that a redraw asked may have taken rows out.
        if (row == iKeptRow || row >= mModel.CountRows() || !mModel.SetRowSelected(row, 0))
            continue;
        deselected = true;
        RedrawFlagsOfRow(row, iRedrawMode);
    }
    return deselected;
}

// Selecting.

bool16 PCSCListBoxController::SelectRow(int32* ioListBoxRow, bool16 iNotifyContent, uint32 iRedrawMode,
                                        bool16 iBroadcast) {
    bool16 answer = kFalse;
    GuardedEntry(kControllerTag, 3369, [&] {
        if (!ioListBoxRow)
            SCArgCheckFailed(kControllerTag, 3327, "ioListBoxRow != nullptr");
        if (*ioListBoxRow < 0 || *ioListBoxRow >= mModel.CountRows())
            SCArgCheckFailed(kControllerTag, 3328, "*ioListBoxRow >= 0 && *ioListBoxRow<mRows.size()");
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(3332);
        if (attributes->IsSelectionEnabled() == 0)
            return;
        if (iNotifyContent) {
            SCListBoxContentRow contentRow = mModel.GetRow(*ioListBoxRow).contentRow;
            if (contentRow.contentP) {
                AskAboutToSelect(&contentRow);
                // The hook may have moved, removed or named another row.
                *ioListBoxRow = mModel.FindLast(contentRow);
            }
        }
        const int32 row = *ioListBoxRow;
        bool selected = false;
        if (row >= 0 && mModel.SetRowSelected(row, 1)) {
            RedrawFlagsOfRow(row, iRedrawMode);
            selected = true;
        }
        bool changed = selected;
        if (attributes->IsMultipleSelection() == 0) {
            const bool deselected = DeselectOtherRows(row, iRedrawMode);
            // Single selection answers true for a row that was selected already. A row that the hook made
            // vanish is not selected, though: the answer is false, and only a deselection is reported.
            changed = row >= 0 || deselected;
        }
        if (!changed)
            return;
        if (iBroadcast) {
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
            SCThrowGlobalError();
        }
        answer = row >= 0 ? kTrue : kFalse;
    });
    return answer;
}

bool16 PCSCListBoxController::SelectContentRow(SCListBoxContentRow* ioContentRow, bool16 iNotifyContent,
                                               uint32 iRedrawMode, bool16 iBroadcast) {
    bool16 answer = kFalse;
    GuardedEntry(kControllerTag, 3310, [&] {
        if (!ioContentRow)
            SCArgCheckFailed(kControllerTag, 3287, "ioContentRow != nullptr");
        // The caller sees the row that the hook named.
        if (iNotifyContent)
            AskAboutToSelect(ioContentRow);
        int32 row = mModel.FindLast(*ioContentRow);
        if (row >= 0)
            answer = SelectRow(&row, kFalse, iRedrawMode, iBroadcast);
    });
    return answer;
}

bool16 PCSCListBoxController::SelectRows(const std::vector<int32>& iListBoxRows, uint32 iRedrawMode,
                                         bool16 iBroadcast) {
    bool16 answer = kFalse;
    GuardedEntry(kControllerTag, 3532, [&] {
        std::vector<int32> listed;
        std::copy_if(iListBoxRows.begin(), iListBoxRows.end(), std::back_inserter(listed),
                     [&](int32 iRow) { return iRow >= 0 && iRow < mModel.CountRows(); });
        std::sort(listed.begin(), listed.end());
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
        // Only listed rows and rows selected now can change: a row outside both is never selected by the
        // walk, so they alone are visited, in list order.
        const std::vector<int32> selectedBefore = mModel.SelectedRows();
        std::vector<int32> visits;
        std::set_union(listed.begin(), listed.end(), selectedBefore.begin(), selectedBefore.end(),
                       std::back_inserter(visits));
        bool namesARow = false;
        for (int32 row : visits) {
            if (std::binary_search(listed.begin(), listed.end(), row)) {
                // Under single selection this deselects the other rows: the last listed row stays selected.
                if (IsRowSelected(row) == 0) {
                    int32 selectedRow = row;
                    SelectRow(&selectedRow, kFalse, iRedrawMode, kFalse);
                }
                namesARow = true;
            } else if (IsRowSelected(row) != 0) {
                DeselectRow(row, iRedrawMode, kFalse);
            }
        }
        // A list that names a row reports a change even when nothing changed; deselections alone report none.
        if (namesARow && iBroadcast)
            Broadcast(kListBoxSelectionChangedMessage, nullptr);
        answer = namesARow ? kTrue : kFalse;
    });
    return answer;
}

bool16 PCSCListBoxController::SelectContentRows(const std::vector<SCListBoxContentRow>& iContentRows,
                                                bool16 iNotifyContent, uint32 iRedrawMode,
                                                bool16 iBroadcast) {
    bool16 answer = kFalse;
    GuardedEntry(kControllerTag, 3468, [&] {
        std::vector<int32> rows;
        for (auto each = iContentRows.rbegin(); each != iContentRows.rend(); ++each) {
            SCListBoxContentRow contentRow = *each;
            if (iNotifyContent)
                AskAboutToSelect(&contentRow);
            // Rows that are not shown are skipped.
            const int32 row = mModel.FindLast(contentRow);
            if (row >= 0)
                rows.push_back(row);
        }
        answer = SelectRows(rows, iRedrawMode, iBroadcast);
    });
    return answer;
}

void PCSCListBoxController::AskAboutToSelect(SCListBoxContentRow* ioContentRow) {
    if (!ioContentRow->contentP)
        return;
    ioContentRow->contentP->AboutToSelectRow(ioContentRow);
    SCThrowGlobalError();
}

void PCSCListBoxController::RedrawFlagsOfRow(int32 iListBoxRow, uint32 iRedrawMode) {
    if (iRedrawMode == kRedrawNothing)
        return;
    const RowsView rowsView = RequireRowsView(kRowsViewLine);
    RedrawRowCell(rowsView, iListBoxRow, kWholeRowColumnID, iRedrawMode, 0,
                  VisibleColumnIDs(RequireAttributes(kCellStateAttributesLine).get()));
}

// The client's messages.

void PCSCListBoxController::Broadcast(ChangeID iMessage, IPMUnknown* iChangedByP) {
    GuardedEntry(kControllerTag, 3854, [&] {
        const InterfacePtr<ISubject> subject(this);
        if (!subject)
            FailBug(kControllerTag, 3848);
        subject->Change(iMessage, kListBoxProtocol, iChangedByP);
    });
}

// Anchor and focus.

SCListBoxContentRow PCSCListBoxController::GetAnchorRow() {
    return mAnchorRow;
}

void PCSCListBoxController::SetAnchorRow(const SCListBoxContentRow& iContentRow) {
    mAnchorRow = iContentRow;
}

SCListBoxContentRow PCSCListBoxController::GetFocusRow() {
    return mFocusRow;
}

void PCSCListBoxController::SetFocusRow(const SCListBoxContentRow& iContentRow) {
    mFocusRow = iContentRow;
}

void PCSCListBoxController::ResetAnchorAndFocusRows() {
    mAnchorRow = SCListBoxContentRow{};
    mFocusRow = SCListBoxContentRow{};
}
