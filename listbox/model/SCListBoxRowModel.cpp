// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/model/SCListBoxRowModel.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "listbox/model/CompareContentRows.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/model/LentVector.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/model/ListBoxSortKeys.h"
#include "listbox/model/SCListBoxContentCalls.h"
#include "listbox/model/SCListBoxSortKeySource.h"
#include "listbox/model/StableSortInBounds.h"

#include <algorithm>
#include <cstddef>
#include <utility>

// Written by the row model's rebuilds alone.
std::vector<SCListBoxSortSpec> ListBoxSortSpecs;

namespace {

constexpr SourceLine kContentCycleLine = 779;

// Placing rows one by one pays while they are at most one in this many of the sorted rows; beyond that one
// full sort costs less.
constexpr int32 kPlacementShare = 8;

// The row GetRow hands out for an index outside the rows. It is default-constructed and lives at
// file scope, so the reference it returns stays valid after the call.
const SCListBoxRow kNoRow{};

// Thrown out of a search when client code it called changed the rows: the search's indices mean nothing then.
struct RowsChangedWhilePlacing {};

// Walks through child contents keep the contents above the current one: meeting one of them again would walk
// the same contents for ever.
void EnterContent(std::vector<const PCSCListBoxContent*>& ioPath, const PCSCListBoxContent* iContentP) {
    // The search runs over the chain of contents being walked, so its cost grows with the nesting
    // depth, not with the number of rows. A content that is already on the path means a cycle, and
    // that is reported as a bug.
    if (std::find(ioPath.begin(), ioPath.end(), iContentP) != ioPath.end())
        FailBug(kControllerTag, kContentCycleLine);
    ioPath.push_back(iContentP);
}

// A linear search of a row's list of expanded child keys.
bool Contains(const std::vector<uint64>& iKeys, uint64 iKey) {
    return std::find(iKeys.begin(), iKeys.end(), iKey) != iKeys.end();
}

} // namespace

// The model keeps a reference to the sort-key source, so the source must outlive the model.
SCListBoxRowModel::SCListBoxRowModel(ISCListBoxController* iControllerP,
                                     SCListBoxSortKeySource& ioSortKeySource)
    : mControllerP(iControllerP), mSortKeySource(ioSortKeySource) {}

// Non-const because positions are written lazily. In sorted-root mode, rows below
// mIndexPositionCount carry their index as their position, and that value is stored here on read.
// For example, after a full sort of 5 root rows mIndexPositionCount is 5, so GetRow(3) sets
// position 3 before returning the row.
const SCListBoxRow& SCListBoxRowModel::GetRow(int32 iListBoxRow) {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        return kNoRow;
    SCListBoxRow& row = mRows.At(iListBoxRow);
    if (mSortedRootMode && iListBoxRow < mIndexPositionCount)
        row.position = static_cast<uint32>(iListBoxRow);
    return row;
}

int32 SCListBoxRowModel::FindFirst(const SCListBoxContentRow& iContentRow) const {
    return mRows.FindFirst(iContentRow);
}

int32 SCListBoxRowModel::FindLast(const SCListBoxContentRow& iContentRow) const {
    return mRows.FindLast(iContentRow);
}

int32 SCListBoxRowModel::CountShownRows(const PCSCListBoxContent* iContentP) const {
    return mRows.CountRowsOf(iContentP);
}

void SCListBoxRowModel::SetContent(PCSCListBoxContent* iContentP, uint64 iChildKey) {
    // Clearing first means a null content leaves the model empty, and a new root starts again in
    // sorted-root mode with no sorted rows.
    Clear();
    if (!iContentP)
        return;
    mRootContent = iContentP;
    try {
        ContentPath path;
        // Root rows get kInvalidColumnID as their parent key, level 0 and all the content's rows
        // (-1). They are inserted from index 0 of the now empty list, so each one lands at the
        // end.
        InsertRowsOfContent(iContentP, kInvalidColumnID, 0, -1, 0, 0, iChildKey, path);
        // Nothing is sorted yet, so any shown row fails the placement share. For example, with 3
        // root rows, 3 * 8 > 0, so the rebuild sorts in full.
        Rebuild(Resort::kChangedRows);
    } catch (...) {
        // Any exception, a client failure as well as a bug report, empties the model before it is
        // rethrown.
        Clear();
        throw;
    }
}

void SCListBoxRowModel::Clear() {
    mRootContent = nullptr;
    ClearRows();
}

int32 SCListBoxRowModel::LevelOfNewRows(PCSCListBoxContent* iContentP, uint64 iParentKey,
                                        int32 iFirstRow) const {
    int32 level = 0;
    if (mRootContent) {
        ContentPath path;
        // Searches from the root along iParentKey. A depth of -1 means the content is not reached
        // from the root, which is reported as a bug.
        level = FindContentDepth(iContentP, iParentKey, mRootContent, 0, path);
        if (level < 0)
            FailBug(kControllerTag, 1221);
    }
    // For example, a content with 4 shown rows accepts only iFirstRow >= 4.
    if (iFirstRow < CountShownRows(iContentP))
        SCArgCheckFailed(kControllerTag, 1222, "iFirstRow >= CountShownRows(iContentP)");
    return level;
}

int32 SCListBoxRowModel::AppendContentRows(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow,
                                           int32 iCount, int32 iLevel, uint64 iChildKey) {
    if (!mRootContent)
        mRootContent = iContentP;
    ContentPath path;
    // The insertion index is the current end of the list. Level-0 rows of the root content
    // appended there keep sorted-root mode and form the unsorted tail that the next rebuild
    // places.
    return InsertRowsOfContent(iContentP, iParentKey, iFirstRow, iCount, mRows.Size(), iLevel, iChildKey,
                               path);
}

void SCListBoxRowModel::Rebuild(Resort iResort) {
    if (!mRootContent)
        return;
    LentVector<SCListBoxSortSpec> lentKeys(mSpareSortKeys);
    mSortKeySource.GetSortKeys(*lentKeys);
    const std::vector<SCListBoxSortSpec>& sortKeys = *lentKeys;
    // The file-scope copy is assigned before any placement or sort, so it holds the new keys even
    // when the rebuild then fails.
    ListBoxSortSpecs = sortKeys;
    // This is a loop, not a test: when client code changes the rows during a placement,
    // PlaceUnsortedRows answers false and the conditions are checked again on the changed rows.
    // For example, with 100 sorted rows, 12 unsorted rows pass (96 <= 100) but 13 do not (104 >
    // 100), and those fall through to a full sort.
    while (iResort == Resort::kChangedRows && mSortedRootMode && sortKeys == mSortedKeys &&
           CountUnsortedRows() * kPlacementShare <= mSortedCount)
        if (CountUnsortedRows() == 0 || PlaceUnsortedRows(sortKeys))
            return;
    // Reached when the keys changed, kAllRows was asked for, the list is not in sorted-root mode,
    // or too many rows are unsorted.
    RebuildAll(sortKeys);
}

bool SCListBoxRowModel::PlacesAppendedRootRows(int32 iCount) const {
    // This mirrors the conditions of Rebuild's placement with no stale or earlier appended rows.
    // The product is widened to 64 bits so a large iCount cannot overflow. For example, with 80
    // sorted rows, appending 10 qualifies (80 <= 80) but appending 11 does not.
    return mRootContent && mSortedRootMode && mStaleRows.empty() && mSortedCount == mRows.Size() &&
           int64{iCount} * kPlacementShare <= mSortedCount;
}

void SCListBoxRowModel::MarkRowOrderStale(int32 iListBoxRow) {
    // Rows at mSortedCount or beyond are already in the appended tail that gets placed anyway, so
    // only sorted rows are recorded.
    if (!mSortedRootMode || iListBoxRow < 0 || iListBoxRow >= mSortedCount)
        return;
    // mStaleRows is kept ascending and free of duplicates; IsStale and EraseRow rely on that.
    const auto at = std::lower_bound(mStaleRows.begin(), mStaleRows.end(), iListBoxRow);
    if (at != mStaleRows.end() && *at == iListBoxRow)
        return;
    // For example, with mSortedCount 40, the fifth stale row is kept ((4 + 1) * 8 = 40), but the
    // sixth leaves the mode (48 > 40).
    if ((static_cast<int32>(mStaleRows.size()) + 1) * kPlacementShare > mSortedCount) {
        // The next rebuild sorts in full anyway; a long list of rows to place would only cost time.
        LeaveSortedRootMode();
        return;
    }
    mStaleRows.insert(at, iListBoxRow);
}

void SCListBoxRowModel::CheckRowRun(int32 iListBoxRow, int32 iNumRows) const {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        SCArgCheckFailed(kControllerTag, 1131, "0 <= iListBoxRow && iListBoxRow < mRows.size()");
    // The sum is widened to 64 bits so that a large run cannot wrap round and pass the check.
    if (int64{iListBoxRow} + iNumRows > mRows.Size())
        SCArgCheckFailed(kControllerTag, 1132, "iListBoxRow + iNumRows <= mRows.size()");
}

void SCListBoxRowModel::CheckRowIndices(const std::vector<int32>& iListBoxRows) const {
    // Every index is checked before anything is erased.
    for (auto row = iListBoxRows.rbegin(); row != iListBoxRows.rend(); ++row)
        if (*row < 0 || *row >= mRows.Size())
            SCArgCheckFailed(kControllerTag, 344, "0 <= iListBoxRows[i] && iListBoxRows[i] < mRows.size()");
}

bool SCListBoxRowModel::EraseRows(const std::vector<int32>& iListBoxRows) {
    if (iListBoxRows.empty())
        return false;
    const PCSCListBoxContent* contentP = mRows.At(iListBoxRows.front()).contentRow.contentP;
    bool selectedErased = false;
    // Selection is read before any erase, while the indices still name the listed rows.
    for (int32 row : iListBoxRows)
        selectedErased = selectedErased || mRows.At(row).selected != 0;
    // Erasing from the back keeps the lower indices of the ascending list pointing at the rows
    // they named.
    for (auto row = iListBoxRows.rbegin(); row != iListBoxRows.rend(); ++row)
        EraseRow(*row);
    // Only the first row's content is renumbered, so the listed rows are expected to belong to one
    // content.
    NumberPositions(contentP);
    return selectedErased;
}

SCListBoxRowModel::Removal SCListBoxRowModel::RemoveContentRows(const SCListBoxContentRow& iContentRow,
                                                                int32 iNumRows, Shift iShift) {
    Removal removal;
    for (int32 k = 0; k < iNumRows; ++k) {
        // Erasing by index leaves the other content-row numbers untouched, so each later k is
        // still found under its old number. A row that is not shown is skipped and not counted.
        const int32 index = FindLast({iContentRow.contentP, iContentRow.row + k});
        if (index < 0)
            continue;
        removal.selectedErased = removal.selectedErased || mRows.At(index).selected != 0;
        EraseRow(index);
        ++removal.erased;
    }
    // The content's rows behind the gap moved down whether or not a deleted row was shown.
    if (iShift == Shift::kCloseGap && iNumRows > 0) {
        // Renumbering can change which content row any entry names, so the lowest changed row
        // drops to 0 and the change is counted.
        mRows.CloseGap(iContentRow.contentP, iContentRow.row, iNumRows);
        ++mChangeCount;
        mLowestChangedRow = 0;
    }
    if (removal.erased > 0)
        NumberPositions(iContentRow.contentP);
    return removal;
}

bool SCListBoxRowModel::SetRowEnabled(int32 iListBoxRow, uint16 iEnabled) {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        SCArgCheckFailed(kControllerTag, 2613, "0 <= iListBoxRow && iListBoxRow<mRows.size()");
    SCListBoxRow& row = mRows.At(iListBoxRow);
    // Flag changes leave mChangeCount alone, since it counts only changes of the rows.
    if (row.enabled == iEnabled)
        return false;
    row.enabled = iEnabled;
    return true;
}

bool SCListBoxRowModel::SetRowSelected(int32 iListBoxRow, uint16 iSelected) {
    // The index is not checked here.
    return mRows.SetSelected(iListBoxRow, iSelected);
}

int32 SCListBoxRowModel::FindFirstSelected() const {
    int32 first = -1;
    mRows.ForEachSelected([&](int32 iIndex, const SCListBoxRow&) {
        first = iIndex;
        // Returning false stops the walk at the first selected row.
        return false;
    });
    return first;
}

std::vector<int32> SCListBoxRowModel::SelectedRows() const {
    std::vector<int32> rows;
    rows.reserve(static_cast<std::size_t>(mRows.CountSelected()));
    mRows.ForEachSelected([&](int32 iIndex, const SCListBoxRow&) {
        rows.push_back(iIndex);
        return true;
    });
    return rows;
}

bool SCListBoxRowModel::SetChildKeyExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand) {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        SCArgCheckFailed(kControllerTag, 2671, "0 <= iListBoxRow && iListBoxRow < mRows.size()");
    // A row's expanded keys hold no duplicates. When the key's presence already matches iExpand,
    // nothing changes.
    std::vector<uint64>& keys = mRows.At(iListBoxRow).expandedChildKeys;
    const bool expand = iExpand != kFalse;
    if (Contains(keys, iChildKey) == expand)
        return false;
    if (expand)
        keys.push_back(iChildKey);
    else
        keys.erase(std::find(keys.begin(), keys.end(), iChildKey));
    return true;
}

bool SCListBoxRowModel::IsChildContentExpanded(int32 iListBoxRow, uint64 iChildKey) const {
    // An index out of range answers false instead of failing the argument check.
    return iListBoxRow >= 0 && iListBoxRow < mRows.Size() &&
           Contains(mRows.At(iListBoxRow).expandedChildKeys, iChildKey);
}

int32 SCListBoxRowModel::InsertChildContent(int32 iListBoxRow, uint64 iChildKey, uint64 iChildKeyBelow) {
    // The fields are copied out before the client calls below, since client code may change the
    // rows and leave this reference dangling.
    const SCListBoxRow& row = mRows.At(iListBoxRow);
    PCSCListBoxContent* contentP = row.contentRow.contentP;
    const int32 contentRow = row.contentRow.row;
    const int32 level = row.level;
    PCSCListBoxContent* childP = ChildContentOf(contentP, contentRow, iChildKey);
    // Turns a host error left pending by the client call into an exception before its result is
    // used.
    SCThrowGlobalError();
    if (!childP)
        return kNoChildContent;
    const int32 insertIndex = ChildRowsInsertPosition(iListBoxRow, iChildKey);
    ContentPath path;
    return InsertRowsOfContent(childP, iChildKey, 0, -1, insertIndex, level + 1, iChildKeyBelow, path);
}

void SCListBoxRowModel::ExpandChildContent(int32 iListBoxRow, uint64 iChildKey) {
    // Nothing below the child is expanded. The rebuild follows whenever the child content exists,
    // even one that has no rows.
    if (InsertChildContent(iListBoxRow, iChildKey, kInvalidColumnID) != kNoChildContent)
        Rebuild(Resort::kChangedRows);
}

std::vector<int32> SCListBoxRowModel::CollectChildRows(int32 iListBoxRow, uint64 iChildKey) const {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        SCArgCheckFailed(kControllerTag, 463, "0 <= iListBoxRow && iListBoxRow < mRows.size()");
    std::vector<int32> childRows;
    const int32 level = mRows.At(iListBoxRow).level;
    bool inRun = false;
    // The row's descendants run up to the next row at its level or above. A direct child (level +
    // 1) starts a run that is collected when its parent key matches, and deeper rows follow the
    // state of the last direct child. For example, from a level-1 row followed by levels 2(A), 3,
    // 2(B), 3, 1, asking for B collects the 2(B) row and its 3, then stops at the 1.
    for (int32 index = iListBoxRow + 1; index < mRows.Size(); ++index) {
        const SCListBoxRow& row = mRows.At(index);
        if (row.level <= level)
            break;
        if (row.level == level + 1)
            inRun = row.parentKey == iChildKey;
        if (inRun)
            childRows.push_back(index);
    }
    return childRows;
}

void SCListBoxRowModel::GetRowLevel(int32 iListBoxRow, int32* oLevel,
                                    std::vector<SCListBoxRowPathEntry>* oPath) {
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        SCArgCheckFailed(kControllerTag, 2808, "0 <= iListBoxRow && iListBoxRow<mRows.size()");
    // GetRow is used rather than the list so that positions known by index in sorted-root mode are
    // written first.
    const SCListBoxRow& row = GetRow(iListBoxRow);
    if (oLevel)
        *oLevel = row.level;
    if (!oPath)
        return;
    oPath->resize(static_cast<std::size_t>(row.level) + 1);
    (*oPath)[static_cast<std::size_t>(row.level)] = {row.contentRow, row.position};
    int32 levelToFill = row.level - 1;
    // In the flattened order, the nearest earlier row at or above the level still missing is the
    // ancestor at that level. For example, with levels 0, 1, 2, 1, 2 and row 4, row 3 fills level
    // 1 and row 0 fills level 0; rows 2 and 1 are skipped.
    for (int32 index = iListBoxRow - 1; index >= 0 && levelToFill >= 0; --index) {
        const SCListBoxRow& ancestor = GetRow(index);
        if (ancestor.level > levelToFill)
            continue;
        (*oPath)[static_cast<std::size_t>(ancestor.level)] = {ancestor.contentRow, ancestor.position};
        levelToFill = ancestor.level - 1;
    }
}

int32 SCListBoxRowModel::GetMaxLevel() const {
    int32 maxLevel = 0;
    // An empty list answers 0.
    mRows.ForEach([&](int32, const SCListBoxRow& row) { maxLevel = std::max(maxLevel, row.level); });
    return maxLevel;
}

int32 SCListBoxRowModel::FindContentDepth(const PCSCListBoxContent* iTargetP, uint64 iChildKey,
                                          PCSCListBoxContent* iContentP, int32 iDepth,
                                          ContentPath& ioPath) const {
    if (!iContentP)
        return -1;
    // The target is matched before it is entered, so the target itself never counts as a cycle.
    if (iContentP == iTargetP)
        return iDepth;
    EnterContent(ioPath, iContentP);
    const int32 count = CountContentRows(iContentP);
    SCThrowGlobalError();
    // A depth-first search over each row's child content of iChildKey, from the last row to the
    // first, that answers the first depth found. When the target is found the path is not popped,
    // because the caller discards it.
    for (int32 row = count - 1; row >= 0; --row) {
        PCSCListBoxContent* childP = ChildContentOf(iContentP, row, iChildKey);
        SCThrowGlobalError();
        const int32 depth = FindContentDepth(iTargetP, iChildKey, childP, iDepth + 1, ioPath);
        if (depth >= 0)
            return depth;
    }
    // Popping the content when it is not found lets a sibling branch walk the same content again
    // without a false cycle report.
    ioPath.pop_back();
    return -1;
}

int32 SCListBoxRowModel::InsertRowsOfContent(PCSCListBoxContent* iContentP, uint64 iParentKey,
                                             int32 iFirstRow, int32 iCount, int32 iInsertIndex, int32 iLevel,
                                             uint64 iChildKey, ContentPath& ioPath) {
    if (!iContentP)
        return 0;
    // Only a child key leads on to child contents.
    const bool expands = iChildKey != kInvalidColumnID;
    // The path guards only walks that descend. Without a child key no child content is asked for,
    // so no cycle can arise.
    if (expands)
        EnterContent(ioPath, iContentP);
    int32 count = iCount;
    if (count < 0) {
        count = CountContentRows(iContentP);
        SCThrowGlobalError();
    }
    int32 inserted = 0;
    // Each row is followed at once by its child subtree, so the insertion index advances by
    // everything inserted so far. For example, 2 rows whose children have 3 rows each, with no
    // grandchildren, go to I, I+1..I+3, I+4, I+5..I+7, and 8 is answered.
    for (int32 i = 0; i < count; ++i) {
        SCListBoxRow row;
        row.contentRow = {iContentP, iFirstRow + i};
        if (expands)
            row.expandedChildKeys.push_back(iChildKey);
        row.enabled = 1;
        row.level = iLevel;
        // The content-row number is the initial position; a later rebuild or renumbering replaces
        // it with the rank.
        row.position = static_cast<uint32>(iFirstRow + i);
        row.parentKey = iParentKey;
        InsertRow(iInsertIndex + inserted, std::move(row));
        ++inserted;
        if (!expands)
            continue;
        PCSCListBoxContent* childP = ChildContentOf(iContentP, iFirstRow + i, iChildKey);
        SCThrowGlobalError();
        // Child rows take the child key as their parent key, which CollectChildRows uses to tell
        // the children of one row apart.
        inserted += InsertRowsOfContent(childP, iChildKey, 0, -1, iInsertIndex + inserted, iLevel + 1,
                                        iChildKey, ioPath);
    }
    if (expands)
        ioPath.pop_back();
    return inserted;
}

int32 SCListBoxRowModel::ChildRowsInsertPosition(int32 iListBoxRow, uint64 iChildKey) const {
    int32 position = iListBoxRow + 1;
    if (iListBoxRow < 0 || iListBoxRow >= mRows.Size())
        return position;
    const SCListBoxRow& row = mRows.At(iListBoxRow);
    PCSCListBoxContent* contentP = row.contentRow.contentP;
    const int32 contentRow = row.contentRow.row;
    // A copy, because ListChildContents calls client code that may change the rows and invalidate
    // a reference.
    const std::vector<uint64> expandedKeys = row.expandedChildKeys;
    std::vector<SCListBoxChildContentInfo> children;
    ListChildContents(contentP, contentRow, mControllerP, &children);
    SCThrowGlobalError();
    // The new rows go behind the rows of every expanded child listed before the key. For example,
    // if children A, B and C are listed, only A is expanded, and A shows 4 rows under row 10, then
    // C's rows go at 11 + 4 = 15.
    for (const SCListBoxChildContentInfo& child : children) {
        if (child.childKey == iChildKey)
            break;
        if (Contains(expandedKeys, child.childKey))
            position += static_cast<int32>(CollectChildRows(iListBoxRow, child.childKey).size());
    }
    return position;
}

void SCListBoxRowModel::BuildRows(PCSCListBoxContent* iContentP, RowGroups& ioGroups,
                                  std::vector<SCListBoxRow>& ioRows,
                                  const std::vector<SCListBoxSortSpec>& iSortKeys,
                                  ContentPath& ioPath) const {
    if (!iContentP)
        return;
    EnterContent(ioPath, iContentP);
    const auto group = ioGroups.find(iContentP);
    // A content without shown rows adds nothing, and its child contents are not asked for.
    if (group != ioGroups.end()) {
        // Taken once: a content that a second row names as its child as well shows its rows at the first
        // place.
        std::vector<SCListBoxRow> rows = std::move(group->second);
        ioGroups.erase(group);
        // StableSortInBounds keeps rows that compare equal in their current list order, since the
        // groups were filled in list order.
        StableSortInBounds(rows, [&](const SCListBoxRow& iRowA, const SCListBoxRow& iRowB) {
            return CompareContentRows(iRowA.contentRow, iRowB.contentRow, iSortKeys);
        });
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const int32 contentRow = rows[index].contentRow.row;
            // The position becomes the rank after sorting.
            rows[index].position = static_cast<uint32>(index);
            ioRows.push_back(std::move(rows[index]));
            // The content-row number is taken before the row is moved out.
            BuildChildRows({iContentP, contentRow}, ioGroups, ioRows, iSortKeys, ioPath);
        }
    }
    ioPath.pop_back();
}

void SCListBoxRowModel::BuildChildRows(const SCListBoxContentRow& iParent, RowGroups& ioGroups,
                                       std::vector<SCListBoxRow>& ioRows,
                                       const std::vector<SCListBoxSortSpec>& iSortKeys,
                                       ContentPath& ioPath) const {
    std::vector<SCListBoxChildContentInfo> children;
    ListChildContents(iParent.contentP, iParent.row, mControllerP, &children);
    SCThrowGlobalError();
    for (const SCListBoxChildContentInfo& child : children) {
        PCSCListBoxContent* childP = ChildContentOf(iParent.contentP, iParent.row, child.childKey);
        SCThrowGlobalError();
        BuildRows(childP, ioGroups, ioRows, iSortKeys, ioPath);
    }
}

void SCListBoxRowModel::BuildSubtree(PCSCListBoxContent* iContentP,
                                     const std::vector<SCListBoxSortSpec>& iSortKeys,
                                     std::vector<SCListBoxRow>& ioRows) const {
    RowGroups groups;
    // Every row is copied into the group of its content. Groups no walk takes stay behind and are
    // dropped with the map, which is how unreached contents lose their rows.
    mRows.ForEach([&](int32, const SCListBoxRow& row) { groups[row.contentRow.contentP].push_back(row); });
    ContentPath path;
    BuildRows(iContentP, groups, ioRows, iSortKeys, path);
}

void SCListBoxRowModel::RebuildAll(const std::vector<SCListBoxSortSpec>& iSortKeys) {
    for (;;) {
        // The mode is tested again on every pass, because client code run by a failed attempt may
        // have left it.
        if (mSortedRootMode) {
            if (SortRootRows(iSortKeys))
                return;
            continue;
        }
        // Built from copies: a failure leaves the rows as they were. Copies taken before client code changed
        // the rows would bring back rows it took out: the rebuild then starts again from the rows as they
        // are.
        const uint64 changeCount = mChangeCount;
        std::vector<SCListBoxRow> rows;
        rows.reserve(static_cast<std::size_t>(mRows.Size()));
        BuildSubtree(mRootContent, iSortKeys, rows);
        if (mChangeCount == changeCount) {
            ReplaceRows(std::move(rows), iSortKeys);
            return;
        }
    }
}

// Builds a vector that pairs each row's content-row number with its current index.
bool SCListBoxRowModel::SortRootRows(const std::vector<SCListBoxSortSpec>& iSortKeys) {
    const uint64 changeCount = mChangeCount;
    // Every row is a row of the root content, so a row is its two numbers: 8 bytes where the content row
    // would make 24, which the sort reads and moves, and a first sort of many rows touches as new memory.
    PCSCListBoxContent* const rootP = mRootContent;
    struct Placed {
        int32 row;
        int32 index;
    };
    std::vector<Placed> placed;
    placed.reserve(static_cast<std::size_t>(mRows.Size()));
    mRows.ForEachContentRowIn(0, mRows.Size(), [&](int32 iIndex, const SCListBoxContentRow& iRow) {
        placed.push_back({iRow.row, iIndex});
    });
    // Every client call comes before anything moves: a failure leaves the rows as they were.
    StableSortInBounds(placed, [&](const Placed& iPlacedA, const Placed& iPlacedB) {
        // Rows are compared through the root content alone, which the mode guarantees for every
        // row.
        return CompareContentRows({rootP, iPlacedA.row}, {rootP, iPlacedB.row}, iSortKeys);
    });
    // No child content has a shown row, yet each row's child contents are asked for as a full rebuild asks
    // for them: their failures and a content that names the root as its child are caught the same way.
    RowGroups noGroups;
    std::vector<SCListBoxRow> noRows;
    // The path starts with the root, so a child content that names the root is reported as a
    // cycle, just as in a full rebuild.
    ContentPath path{rootP};
    for (const Placed& row : placed)
        BuildChildRows({rootP, row.row}, noGroups, noRows, iSortKeys, path);
    // Client calls from the sort or the child walk may have changed the rows. The old indices
    // would then be wrong, so the caller starts again.
    if (mChangeCount != changeCount)
        return false;
    // order[k] is the old index of the row that moves to k. For example, content rows 2, 0, 1 at
    // indices 0, 1, 2 sort to order [1, 2, 0].
    std::vector<int32> order;
    order.reserve(placed.size());
    for (const Placed& row : placed)
        order.push_back(row.index);
    mRows.Reorder(order);
    NoteWholeListSorted(iSortKeys, /*iRootRowsOnly=*/true);
    return true;
}

int32 SCListBoxRowModel::CountUnsortedRows() const {
    // For example, 50 rows of which 45 are sorted and 2 are stale answer 2 + 5 = 7.
    return static_cast<int32>(mStaleRows.size()) + (mRows.Size() - mSortedCount);
}

bool SCListBoxRowModel::PlaceUnsortedRows(const std::vector<SCListBoxSortSpec>& iSortKeys) {
    const uint64 changeCount = mChangeCount;
    if (mStaleRows.empty() && mRows.Size() - mSortedCount == 1) {
        // The common case of a list filled one row at a time: one search and one move.
        const int32 appended = mSortedCount;
        // The fast path applies when exactly one row was appended and nothing is stale. The search
        // compares it only with sorted rows, then one move shifts the rows from the found place
        // on.
        const SCListBoxContentRow row = mRows.ContentRowAt(appended);
        int32 place = 0;
        try {
            place = SortedPlaceOf(row, iSortKeys, changeCount);
        } catch (const RowsChangedWhilePlacing&) {
            return false;
        }
        mRows.Move(appended, place);
        ++mChangeCount;
        mLowestChangedRow = std::min(mLowestChangedRow, place);
        mSortedCount = mRows.Size();
        mIndexPositionCount = mRows.Size();
        return true;
    }
    // The rows to place, ascending: the stale ones, then those appended behind the sorted ones.
    std::vector<int32> unsortedRows = mStaleRows;
    for (int32 index = mSortedCount; index < mRows.Size(); ++index)
        unsortedRows.push_back(index);
    struct Move {
        int32 from;
        SCListBoxContentRow row;
        // The index of the first sorted row that goes behind it (holes of unsorted rows included).
        int32 before;
    };
    std::vector<Move> moves;
    moves.reserve(unsortedRows.size());
    for (int32 index : unsortedRows)
        moves.push_back({index, mRows.ContentRowAt(index), 0});

    // Every Compare call comes before anything moves: a failure leaves the rows as they were.
    StableSortInBounds(moves, [&](const Move& iMoveA, const Move& iMoveB) {
        return CompareContentRows(iMoveA.row, iMoveB.row, iSortKeys);
    });
    if (mChangeCount != changeCount)
        return false;
    try {
        for (Move& move : moves)
            move.before = SortedPlaceOf(move.row, iSortKeys, changeCount);
    } catch (const RowsChangedWhilePlacing&) {
        return false;
    }
    // Rows of one place keep their order among themselves.
    if (moves.size() > 1)
        std::stable_sort(moves.begin(), moves.end(), [](const Move& iMoveA, const Move& iMoveB) {
            return iMoveA.before < iMoveB.before;
        });

    // Erasing the first unsorted row shifts every row behind it.
    mLowestChangedRow = std::min(mLowestChangedRow, unsortedRows.front());
    std::vector<SCListBoxRow> taken(unsortedRows.size());
    // Erasing from the back keeps the remaining indices valid. taken[k] holds the row that stood
    // at unsortedRows[k].
    for (std::size_t k = unsortedRows.size(); k-- > 0;) {
        taken[k] = std::move(mRows.At(unsortedRows[k]));
        mRows.Erase(unsortedRows[k]);
    }
    int32 placed = 0;
    for (const Move& move : moves) {
        const auto holesBefore = std::lower_bound(unsortedRows.begin(), unsortedRows.end(), move.before);
        const auto takenIndex = std::lower_bound(unsortedRows.begin(), unsortedRows.end(), move.from);
        // before counts old indices, holes included. Subtracting the unsorted rows before it gives
        // the index among the rows left, and each row already placed, all with a lower or equal
        // place, adds one. For example, with unsorted rows [1, 4, 5] and before = 3, the first
        // placed row goes to 3 - 1 + 0 = 2, ahead of the old row 3.
        const int32 index = move.before - static_cast<int32>(holesBefore - unsortedRows.begin()) + placed;
        mLowestChangedRow = std::min(mLowestChangedRow, index);
        mRows.Insert(index, std::move(taken[static_cast<std::size_t>(takenIndex - unsortedRows.begin())]));
        ++placed;
    }
    ++mChangeCount;
    mSortedCount = mRows.Size();
    mStaleRows.clear();
    mIndexPositionCount = mRows.Size();
    return true;
}

int32 SCListBoxRowModel::SortedPlaceOf(const SCListBoxContentRow& iRow,
                                       const std::vector<SCListBoxSortSpec>& iSortKeys,
                                       uint64 iChangeCount) const {
    // Answers the first index among the sorted rows at which the probe no longer goes before iRow.
    // The stale-row substitution below keeps the answers ordered as a binary search needs.
    return mRows.PartitionPoint(mSortedCount, [&](int32 iIndex, const SCListBoxContentRow& iProbe) {
        // A stale row answers as the next sorted row that is not stale, so that the answers stay ordered;
        // with none behind it, the row goes before it.
        SCListBoxContentRow probe = iProbe;
        if (!mStaleRows.empty() && IsStale(iIndex)) {
            int32 next = iIndex + 1;
            while (next < mSortedCount && IsStale(next))
                ++next;
            // For example, with 6 sorted rows and rows 4 and 5 stale, a probe at 4 finds nothing
            // behind it and answers false.
            if (next == mSortedCount)
                return false;
            probe = mRows.ContentRowAt(next);
        }
        const bool goesBefore = CompareContentRows(probe, iRow, iSortKeys);
        // A client Compare that changed the rows voids the indices, so the search is abandoned by
        // throwing.
        if (mChangeCount != iChangeCount)
            throw RowsChangedWhilePlacing{};
        return goesBefore;
    });
}

bool SCListBoxRowModel::IsStale(int32 iListBoxRow) const {
    // Relies on mStaleRows being ascending.
    return std::binary_search(mStaleRows.begin(), mStaleRows.end(), iListBoxRow);
}

void SCListBoxRowModel::InsertRow(int32 iIndex, SCListBoxRow iRow) {
    // Client code called in between may have taken rows out.
    const int32 index = std::min(iIndex, mRows.Size());
    // A row that is not a root row, or that lands in front of the end, would break the sorted
    // prefix and shift the stale indices, so the mode is left first. A root row appended at the
    // end just joins the unsorted tail.
    if (mSortedRootMode &&
        (iRow.level != 0 || iRow.contentRow.contentP != mRootContent || index < mRows.Size()))
        LeaveSortedRootMode();
    mRows.Insert(index, std::move(iRow));
    ++mChangeCount;
    mLowestChangedRow = std::min(mLowestChangedRow, index);
}

void SCListBoxRowModel::EraseRow(int32 iIndex) {
    mRows.Erase(iIndex);
    ++mChangeCount;
    mLowestChangedRow = std::min(mLowestChangedRow, iIndex);
    if (!mSortedRootMode)
        return;
    // Rows from iIndex on have moved down by one, so their index no longer equals their position.
    mIndexPositionCount = std::min(mIndexPositionCount, iIndex);
    if (iIndex < mSortedCount)
        --mSortedCount;
    // A stale entry for the erased row is dropped, and every stale index behind it drops by one.
    // For example, [3, 7, 9] with row 7 erased becomes [3, 8].
    const auto stale = std::lower_bound(mStaleRows.begin(), mStaleRows.end(), iIndex);
    const auto behind = stale != mStaleRows.end() && *stale == iIndex ? mStaleRows.erase(stale) : stale;
    for (auto row = behind; row != mStaleRows.end(); ++row)
        --*row;
}

void SCListBoxRowModel::ReplaceRows(std::vector<SCListBoxRow> iRows,
                                    const std::vector<SCListBoxSortSpec>& iSortKeys) {
    bool rootRowsOnly = true;
    // An empty list counts as root rows alone, which keeps sorted-root mode.
    for (const SCListBoxRow& row : iRows) {
        rootRowsOnly = rootRowsOnly && row.level == 0 && row.contentRow.contentP == mRootContent;
    }
    mRows.Assign(std::move(iRows));
    NoteWholeListSorted(iSortKeys, rootRowsOnly);
}

void SCListBoxRowModel::NoteWholeListSorted(const std::vector<SCListBoxSortSpec>& iSortKeys,
                                            bool iRootRowsOnly) {
    ++mChangeCount;
    // A full rebuild may have moved any row.
    mLowestChangedRow = 0;
    mSortedRootMode = iRootRowsOnly;
    mSortedKeys = iSortKeys;
    mSortedCount = mRows.Size();
    mStaleRows.clear();
    mIndexPositionCount = iRootRowsOnly ? mRows.Size() : 0;
}

void SCListBoxRowModel::ClearRows() {
    mRows.Clear();
    ++mChangeCount;
    mLowestChangedRow = 0;
    // An empty list is trivially root rows alone. With no sorted rows, the first rebuild after
    // filling it sorts in full.
    mSortedRootMode = true;
    mSortedKeys.clear();
    mSortedCount = 0;
    mStaleRows.clear();
    mIndexPositionCount = 0;
}

void SCListBoxRowModel::LeaveSortedRootMode() {
    // Once the mode is left, GetRow no longer writes index positions, so they are stored now. Rows
    // at or beyond mIndexPositionCount keep the positions they already hold.
    mRows.ForEach([&](int32 index, SCListBoxRow& row) {
        if (index < mIndexPositionCount)
            row.position = static_cast<uint32>(index);
    });
    mSortedRootMode = false;
    mSortedCount = 0;
    mStaleRows.clear();
    mIndexPositionCount = 0;
}

void SCListBoxRowModel::NumberPositions(const PCSCListBoxContent* iContentP) {
    if (mSortedRootMode) {
        // In the mode every row is a root row, so each index is its rank and no row needs writing.
        mIndexPositionCount = mRows.Size();
        return;
    }
    uint32 position = 0;
    // Ranks among the content's shown rows in list order. For example, rows of one content at
    // indices 1, 4 and 6 get positions 0, 1 and 2.
    mRows.ForEach([&](int32, SCListBoxRow& row) {
        if (row.contentRow.contentP == iContentP)
            row.position = position++;
    });
}
