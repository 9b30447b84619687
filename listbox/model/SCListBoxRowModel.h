#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxRow.h"
#include "listbox/model/SCListBoxRowList.h"
#include "listbox/model/SCListBoxRowPathEntry.h"
#include "listbox/model/SCListBoxSortKey.h"
#include "sdk/base/PMTypes.h"

#include <limits>
#include <unordered_map>
#include <vector>

class ISCListBoxController;
class PCSCListBoxContent;
class SCListBoxSortKeySource;

// The rows of a list box without its views: the tree of contents flattened in display order. The root
// content's rows stand sorted, each directly followed by the rows of its expanded child contents (one child
// after the other in the order in which the parent's GetChildContents lists their keys), each child's rows
// sorted again and followed by their own children. A row's position is its rank among its content's shown
// rows. The order of one content's rows is that of CompareContentRows under the sort keys of the last
// rebuild.
//
// A rebuild re-sorts the rows in full only when it must. In a list of root rows alone that is sorted under
// the same keys, it places just the rows appended since and the rows whose sort-key cells changed (reported
// through MarkRowOrderStale), each by binary search among the others, all Compare calls before any row moves:
// the order is total, so the result is the one a full sort gives. A list stays sorted between rebuilds as
// long as every change of a sort-key cell is reported. A full sort of such a list (new keys, a title clicked)
// sorts the content rows and moves the list's entries; the rows themselves stay where they are.
//
// Client code (the content's CountRows, Compare, GetChildContent, GetChildContents) may fail; the failure and
// any host error it leaves pending travel to the caller. A failing rebuild leaves the rows as they were, the
// appended ones at the end; an insertion that fails midway keeps the rows it put in so far. Client code that
// a rebuild calls sees the rows as they stood; if it changes them, the placement or sort starts again from
// there.
class SCListBoxRowModel {
public:
    // No child content found: InsertChildContent inserted nothing.
    static constexpr int32 kNoChildContent = -1;

    // What RemoveContentRows erased.
    struct Removal {
        int32 erased = 0;
        bool selectedErased = false;
    };
    enum class Shift { kKeepRowNumbers, kCloseGap };

    // iControllerP is handed to the contents' GetChildContents; the model keeps both pointers.
    SCListBoxRowModel(ISCListBoxController* iControllerP, SCListBoxSortKeySource& ioSortKeySource);

    PCSCListBoxContent* GetRootContent() const { return mRootContent; }
    int32 CountRows() const { return mRows.Size(); }
    // The row; the all-zero row when the index is out of range. Any later change invalidates the reference.
    const SCListBoxRow& GetRow(int32 iListBoxRow);
    // The index of the first row from the start, or of the last, that names the content row; -1 when none.
    int32 FindFirst(const SCListBoxContentRow& iContentRow) const;
    int32 FindLast(const SCListBoxContentRow& iContentRow) const;
    int32 CountShownRows(const PCSCListBoxContent* iContentP) const;
    // Calls iVisit(index, contentRow) for the rows [iFirst, iEnd), which lie within the rows.
    template <class Visit> void ForEachContentRowIn(int32 iFirst, int32 iEnd, Visit&& iVisit) const {
        mRows.ForEachContentRowIn(iFirst, iEnd, iVisit);
    }
    // Counts every change of the rows (never of their flags): what a reader derived from the rows holds while
    // the count is the same.
    uint64 ChangeCount() const { return mChangeCount; }
    // Whether a rebuild right after appending iCount rows of the root content, without child rows, places
    // them each by a search, as long as the sort keys stay: the rows before the first place then stay.
    bool PlacesAppendedRootRows(int32 iCount) const;
    // The rows before the lowest index changed since the last ResetLowestChangedRow name the content rows
    // they named then (CountRows() and above: none changed); a change that may have moved any row counts as
    // one at index 0.
    void ResetLowestChangedRow() { mLowestChangedRow = std::numeric_limits<int32>::max(); }
    int32 LowestChangedRow() const { return mLowestChangedRow; }

    // Makes the content the root (null: forgets the root) and shows all its rows, the child contents of
    // iChildKey expanded at every depth. A failure leaves no root and no rows.
    void SetContent(PCSCListBoxContent* iContentP, uint64 iChildKey);
    void Clear();
    // The level at which rows of the content are inserted: 0 when there is no root yet, else the content's
    // depth below the root through iParentKey (a content that is not found there is a programming error). The
    // first row must not be below the content's shown rows, or two rows would name one content row.
    int32 LevelOfNewRows(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow) const;
    // Appends rows iFirstRow to iFirstRow + iCount - 1 of the content (iCount < 0: all its rows), each
    // followed by the rows of its child content of iChildKey, expanded at every depth. Without a root the
    // content becomes the root. The rows stay at the end until the next Rebuild. Answers the number of rows
    // appended.
    int32 AppendContentRows(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow, int32 iCount,
                            int32 iLevel, uint64 iChildKey);
    // kChangedRows trusts the order of the rows it sorted last as long as the keys are the same: it places
    // only the rows appended or reported stale since. kAllRows sorts every content's rows anew: the client's
    // way to repair an order after it changed key values without reporting them.
    enum class Resort { kChangedRows, kAllRows };
    // Takes the sort keys and puts every row at its place; drops the rows of contents no longer reached from
    // the root. Nothing without a root.
    void Rebuild(Resort iResort);
    // Appends the shown rows of the content and of its expanded child contents as a rebuild under the keys
    // orders them, each content's rows at the first place that names the content; changes nothing.
    void BuildSubtree(PCSCListBoxContent* iContentP, const std::vector<SCListBoxSortSpec>& iSortKeys,
                      std::vector<SCListBoxRow>& ioRows) const;
    // The row's sort-key cell changed: the next rebuild puts it at its new place.
    void MarkRowOrderStale(int32 iListBoxRow);

    // Argument checks of the removals: a run of rows inside the list, and each listed row.
    void CheckRowRun(int32 iListBoxRow, int32 iNumRows) const;
    void CheckRowIndices(const std::vector<int32>& iListBoxRows) const;
    // Erases the listed rows (ascending, checked) and numbers the positions of the first one's content anew.
    // Answers whether a selected row was erased.
    bool EraseRows(const std::vector<int32>& iListBoxRows);
    // Erases the shown rows iContentRow.row to iContentRow.row + iNumRows - 1 of the content (each the last
    // row naming it). With kCloseGap the content deleted those rows: its rows behind them are renumbered
    // down.
    Removal RemoveContentRows(const SCListBoxContentRow& iContentRow, int32 iNumRows, Shift iShift);

    // Answers whether the flag changed.
    bool SetRowEnabled(int32 iListBoxRow, uint16 iEnabled);
    // The row must exist: the selection operations check their rows themselves.
    bool SetRowSelected(int32 iListBoxRow, uint16 iSelected);
    // The selected rows, found without reading the rows of long runs that hold none.
    int32 CountSelectedRows() const { return mRows.CountSelected(); }
    // -1 when no row is selected.
    int32 FindFirstSelected() const;
    // Ascending.
    std::vector<int32> SelectedRows() const;

    // Records the child key as expanded or collapsed under the row; answers whether that changed.
    bool SetChildKeyExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand);
    bool IsChildContentExpanded(int32 iListBoxRow, uint64 iChildKey) const;
    // The row must exist. Inserts the rows of the row's child content of the key at their place under the
    // row, one level deeper, the child contents of iChildKeyBelow expanded at every depth; no rebuild.
    // Answers the number of rows inserted, or kNoChildContent.
    int32 InsertChildContent(int32 iListBoxRow, uint64 iChildKey, uint64 iChildKeyBelow);
    // InsertChildContent with nothing expanded below, then a rebuild when the child content exists.
    void ExpandChildContent(int32 iListBoxRow, uint64 iChildKey);
    // The indices, ascending, of the rows of the row's child content of the key with all their descendants.
    std::vector<int32> CollectChildRows(int32 iListBoxRow, uint64 iChildKey) const;
    // The row's level and its ancestors from level 0 down to the row itself.
    void GetRowLevel(int32 iListBoxRow, int32* oLevel, std::vector<SCListBoxRowPathEntry>* oPath);
    int32 GetMaxLevel() const;

private:
    using ContentPath = std::vector<const PCSCListBoxContent*>;
    using RowGroups = std::unordered_map<const PCSCListBoxContent*, std::vector<SCListBoxRow>>;

    int32 FindContentDepth(const PCSCListBoxContent* iTargetP, uint64 iChildKey,
                           PCSCListBoxContent* iContentP, int32 iDepth, ContentPath& ioPath) const;
    int32 InsertRowsOfContent(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow, int32 iCount,
                              int32 iInsertIndex, int32 iLevel, uint64 iChildKey, ContentPath& ioPath);
    int32 ChildRowsInsertPosition(int32 iListBoxRow, uint64 iChildKey) const;
    void BuildRows(PCSCListBoxContent* iContentP, RowGroups& ioGroups, std::vector<SCListBoxRow>& ioRows,
                   const std::vector<SCListBoxSortSpec>& iSortKeys, ContentPath& ioPath) const;
    // Appends the rows of the parent row's child contents, each built by BuildRows.
    void BuildChildRows(const SCListBoxContentRow& iParent, RowGroups& ioGroups,
                        std::vector<SCListBoxRow>& ioRows, const std::vector<SCListBoxSortSpec>& iSortKeys,
                        ContentPath& ioPath) const;
    void RebuildAll(const std::vector<SCListBoxSortSpec>& iSortKeys);
    // The full sort of a list of root rows alone, which moves the list's entries and copies no row. Answers
    // false when client code changed the rows meanwhile; nothing has moved then.
    bool SortRootRows(const std::vector<SCListBoxSortSpec>& iSortKeys);
    int32 CountUnsortedRows() const;
    // Answers false when the rows changed under it (a client call changed them); nothing has moved then.
    bool PlaceUnsortedRows(const std::vector<SCListBoxSortSpec>& iSortKeys);
    int32 SortedPlaceOf(const SCListBoxContentRow& iRow, const std::vector<SCListBoxSortSpec>& iSortKeys,
                        uint64 iChangeCount) const;
    bool IsStale(int32 iListBoxRow) const;

    // Every change of the rows goes through these, which keep the bookkeeping below.
    void InsertRow(int32 iIndex, SCListBoxRow iRow);
    void EraseRow(int32 iIndex);
    void ReplaceRows(std::vector<SCListBoxRow> iRows, const std::vector<SCListBoxSortSpec>& iSortKeys);
    void ClearRows();
    void LeaveSortedRootMode();
    // Every row now stands in the order of iSortKeys, the change counted; an index position is known for each
    // row when the list holds only the root content's rows.
    void NoteWholeListSorted(const std::vector<SCListBoxSortSpec>& iSortKeys, bool iRootRowsOnly);
    void NumberPositions(const PCSCListBoxContent* iContentP);

    ISCListBoxController* mControllerP;
    SCListBoxSortKeySource& mSortKeySource;
    PCSCListBoxContent* mRootContent = nullptr;
    SCListBoxRowList mRows;
    // Counts every change of the rows, so that a placement notices rows changed by client code it called.
    uint64 mChangeCount = 0;
    int32 mLowestChangedRow = 0;
    // The keys of the last rebuild's vector, kept for the next one.
    std::vector<SCListBoxSortSpec> mSpareSortKeys;

    // Sorted-root mode: every row is a root row; rows [0, mSortedCount) are sorted under mSortedKeys but for
    // the rows listed in mStaleRows; the rows behind were appended since; rows [0, mIndexPositionCount) have
    // their index as position, which GetRow writes into the row. Outside this mode positions are stored in
    // the rows and the next rebuild sorts in full.
    bool mSortedRootMode = true;
    std::vector<SCListBoxSortSpec> mSortedKeys;
    int32 mSortedCount = 0;
    std::vector<int32> mStaleRows;
    int32 mIndexPositionCount = 0;
};
