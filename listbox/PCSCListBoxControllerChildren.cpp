/*
 * Expands and collapses the child contents under rows and reports the rows' levels, each call
 * entering through GuardedEntry under its own report line. A change always follows one order: the
 * model records the key's expanded flag, a redraw snapshot keeps what the visible rows showed, the
 * child rows are inserted or removed, and RedrawChanged then redraws from the row below the parent
 * before RefreshView. The content-row variants turn a content row into a list box row and hand on
 * to the row variants.
 */
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "listbox/ForwardToLastRow.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/PCSCListBoxController.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/views/SCListBoxContentViewServices.h"

// Child contents expanded under their rows, and the rows' levels.

namespace {

constexpr SourceLine kTriangleAttributesLine = 1514;
constexpr SourceLine kCollapseRowsViewLine = 2734;

} // namespace

bool16 PCSCListBoxController::SetRowExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand,
                                             uint32 iRedrawMode, uint16) {
    bool16 changed = kFalse;
    GuardedEntry(kControllerTag, 2759, [&] {
        // Kept on purpose: the key stays recorded even when the row offers no child content under it (its
        // expansion inserts nothing); expanded, it simply shows no rows, and the triangle keeps the state the
        // user gave it.
        if (!mModel.SetChildKeyExpanded(iListBoxRow, iChildKey, iExpand))
            return;
        // The parent's own cell is redrawn here, before the rows below change; the child key is
        // passed where the column ID goes, and mode 0 skips it.
        if (iRedrawMode != 0)
            RedrawRowCell(RequireRowsView(kRowsViewLine), iListBoxRow, iChildKey, iRedrawMode, 0,
                          VisibleColumnIDs(RequireAttributes(kTriangleAttributesLine).get()));
        // The snapshot must be taken before any row moves, so that RedrawChanged can compare the
        // rows in view before and after.
        RedrawSnapshot snapshot = TakeRedrawSnapshot(iRedrawMode);
        if (iExpand)
            mModel.ExpandChildContent(iListBoxRow, iChildKey);
        else
            RemoveRowsByIndex(mModel.CollectChildRows(iListBoxRow, iChildKey), 0);
        RedrawChanged(iListBoxRow + 1, iRedrawMode, snapshot);
        RefreshView();
        if (!iExpand)
            RequireRowsView(kCollapseRowsViewLine).services->InvalidateBelowRow(mModel.CountRows() - 1);
        changed = kTrue;
    });
    return changed;
}

bool16 PCSCListBoxController::SetContentRowExpanded(const SCListBoxContentRow& iContentRow, uint64 iChildKey,
                                                    bool16 iExpand, uint32 iRedrawMode, uint16 iUnused) {
    return ForwardToLastRow<bool16>(mModel, iContentRow, kControllerTag, 2653, [&](int32 iRow) {
        return SetRowExpanded(iRow, iChildKey, iExpand, iRedrawMode, iUnused);
    });
}

bool16 PCSCListBoxController::IsChildContentExpanded(int32 iListBoxRow, uint64 iChildKey) {
    // The model's bool is turned into kTrue or kFalse for the interface's bool16.
    return mModel.IsChildContentExpanded(iListBoxRow, iChildKey) ? kTrue : kFalse;
}

bool16 PCSCListBoxController::IsContentRowChildContentExpanded(const SCListBoxContentRow& iContentRow,
                                                               uint64 iChildKey) {
    return ForwardToLastRow<bool16>(mModel, iContentRow, kControllerTag, 2885,
                                    [&](int32 iRow) { return IsChildContentExpanded(iRow, iChildKey); });
}

void PCSCListBoxController::RefreshChildContent(const SCListBoxContentRow& iContentRow, uint64 iChildKey,
                                                uint64 iChildKeyToExpandBelow, uint32 iRedrawMode) {
    GuardedEntry(kControllerTag, 1357, [&] {
        const int32 row = mModel.FindLast(iContentRow);
        // An unknown content row, or a key that is not expanded, has no child rows to replace, so
        // nothing changes and nothing is redrawn.
        if (row < 0 || !mModel.IsChildContentExpanded(row, iChildKey))
            return;
        RedrawSnapshot snapshot = TakeRedrawSnapshot(iRedrawMode);
        const std::vector<int32> oldRows = mModel.CollectChildRows(row, iChildKey);
        RemoveRowsByIndex(oldRows, 0);
        const int32 inserted = mModel.InsertChildContent(row, iChildKey, iChildKeyToExpandBelow);
        // Nothing was removed and nothing was inserted, so the screen is already right and the
        // redraw is skipped.
        if (oldRows.empty() && inserted <= 0)
            return;
        // The freshly inserted rows are placed under the current sort keys before the redraw reads
        // their positions.
        ResortChangedRows();
        RedrawChanged(row + 1, iRedrawMode, snapshot);
        RefreshView();
    });
}

void PCSCListBoxController::GetRowLevel(int32 iListBoxRow, int32* oLevel,
                                        std::vector<SCListBoxRowPathEntry>* oPath) {
    GuardedEntry(kControllerTag, 2839, [&] { mModel.GetRowLevel(iListBoxRow, oLevel, oPath); });
}

void PCSCListBoxController::GetContentRowLevel(const SCListBoxContentRow& iContentRow, int32* oLevel,
                                               std::vector<SCListBoxRowPathEntry>* oPath) {
    GuardedEntry(kControllerTag, 2792, [&] {
        // The level and path are reset first, so a content row that is not in the list answers
        // level 0 with an empty path.
        if (oLevel)
            *oLevel = 0;
        if (oPath)
            oPath->clear();
        const int32 row = mModel.FindLast(iContentRow);
        if (row >= 0)
            mModel.GetRowLevel(row, oLevel, oPath);
    });
}

int32 PCSCListBoxController::GetMaxLevel() {
    // If the guard catches a failure, the answer stays 0.
    int32 maxLevel = 0;
    GuardedEntry(kControllerTag, 2860, [&] { maxLevel = mModel.GetMaxLevel(); });
    return maxLevel;
}
