#pragma once

#include "framework/failure/FileTag.h"
#include "framework/frame/PlainImplementation.h"
#include "listbox/ISCListBoxController.h"
#include "listbox/model/ListBoxColumnID.h"
#include "listbox/model/SCListBoxRedrawPlan.h"
#include "listbox/model/SCListBoxRowModel.h"
#include "listbox/model/SCListBoxRowTops.h"
#include "listbox/model/SCListBoxSortKeySource.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <optional>
#include <utility>
#include <vector>

class ISCListBoxAttributes;
class SCListBoxContentViewServices;

// The list box's model and behaviour: rows, selection, columns, redraw and scrolling. The rows themselves
// are the row model's; this front checks its arguments, remembers what the visible rows showed, hands the
// change to the model and then invalidates what changed where it can be seen.
class PCSCListBoxController : public PlainImplementation<ISCListBoxController>,
                              private SCListBoxSortKeySource {
public:
    explicit PCSCListBoxController(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}

    void InvalidateCell(int32 iListBoxRow, uint64 iColumnID) override;
    void InvalidateContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID) override;
    int32 BeginUpdate(uint32 iRedrawMode) override;
    void EndUpdate() override;
    int32 CountRows() override;
    void RemoveRows(int32 iListBoxRow, int32 iNumRows, uint32 iRedrawMode) override;
    uint16 RemoveContentRows(const SCListBoxContentRow& iContentRow, int32 iNumRows,
                             bool16 iShiftFollowingRows, uint32 iRedrawMode) override;
    bool HitTestRow(const PMPoint& iPoint, SCListBoxContentRow* oRow, PMRect* oRowRect,
                    PMRect* oCellRect) override;
    PCSCListBoxContent* GetContent() override;
    const SCListBoxRow& GetRow(int32 iListBoxRow) override;
    int32 FindContentRow(const SCListBoxContentRow& iContentRow) override;
    bool HasContent() override;
    void InsertContentRows(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow, int32 iNumRows,
                           uint64 iChildKeyToExpand, uint32 iRedrawMode) override;
    void SetContent(PCSCListBoxContent* iContentP, uint64 iChildKeyToExpand) override;
    void RefreshChildContent(const SCListBoxContentRow& iContentRow, uint64 iChildKey,
                             uint64 iChildKeyToExpandBelow, uint32 iRedrawMode) override;
    bool16 AddColumn(uint64 iColumnID, const PMString& iTitle, bool16 iVisible, PMReal iWidth,
                     PMReal iMinWidth, uint16 iAlignment) override;
    bool16 RemoveColumn(uint64 iColumnID) override;
    void DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow, uint64 iColumnID) override;
    void DrawContentRow(IGraphicsContext* iGraphicsContextP, const SCListBoxContentRow& iContentRow,
                        uint64 iColumnID) override;
    void GetCellState(int32 iListBoxRow, uint64 iColumnID, uint16* oHasState, uint32* oState) override;
    PMReal& GetContentRowHeight(PMReal& oHeight, const SCListBoxContentRow& iContentRow) override;
    PMReal& GetRowHeight(PMReal& oHeight, int32 iListBoxRow) override;
    PMString& ReservedText(PMString& oText, int32 iRow, int32 iVisibleColumn) override;
    void GetVisibleRowRange(bool16 iFlag, int32* oFirst, int32* oLast, PMReal* oOffset) override;
    bool16 HideColumn(uint64 iColumnID) override;
    void RedrawCell(int32 iListBoxRow, uint64 iColumnID, PMReal iDX, PMReal iDY) override;
    void RedrawContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID, PMReal iDX,
                           PMReal iDY) override;
    void InvalidateView() override;
    void InvalidateViewAndHeader() override;
    void ForceRedraw() override;
    int32 ReservedA() override;
    int32 ReservedB() override;
    void MoveColumn(uint64 iColumnID, uint64 iBeforeColumnID) override;
    bool16 RemoveSortColumn(uint64 iColumnID) override;
    void ScrollSelectionIntoView() override;
    void ScrollRowIntoView(int32 iListBoxRow, int32 iOtherRow, PMReal iOffset) override;
    void ScrollContentRowIntoView(const SCListBoxContentRow& iContentRow, int32 iOtherRow,
                                  PMReal iOffset) override;
    void SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) override;
    void SetColumnTitle(uint64 iColumnID, const PMString& iTitle) override;
    void SetEnlargedRows(bool16 iEnlarged) override;
    PMReal SetEnlargedTitles(bool16 iEnlarged) override;
    void SetSortColumn(uint64 iColumnID, uint32 iMode) override;
    void ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) override;
    void ToggleSortDirection(uint64 iColumnID) override;
    uint16 IsRowEnabled(int32 iListBoxRow) override;
    uint16 IsContentRowEnabled(const SCListBoxContentRow& iContentRow) override;
    bool16 SetRowEnabled(int32 iListBoxRow, uint16 iEnabled, uint32 iRedrawMode) override;
    bool16 SetContentRowEnabled(const SCListBoxContentRow& iContentRow, uint16 iEnabled,
                                uint32 iRedrawMode) override;
    bool16 SetRowExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand, uint32 iRedrawMode,
                          uint16 iUnused) override;
    bool16 SetContentRowExpanded(const SCListBoxContentRow& iContentRow, uint64 iChildKey, bool16 iExpand,
                                 uint32 iRedrawMode, uint16 iUnused) override;
    void GetRowLevel(int32 iListBoxRow, int32* oLevel, std::vector<SCListBoxRowPathEntry>* oPath) override;
    void GetContentRowLevel(const SCListBoxContentRow& iContentRow, int32* oLevel,
                            std::vector<SCListBoxRowPathEntry>* oPath) override;
    int32 GetMaxLevel() override;
    bool16 IsChildContentExpanded(int32 iListBoxRow, uint64 iChildKey) override;
    bool16 IsContentRowChildContentExpanded(const SCListBoxContentRow& iContentRow,
                                            uint64 iChildKey) override;
    bool16 DeselectAll(uint32 iRedrawMode, bool16 iBroadcast) override;
    bool16 DeselectRow(int32 iListBoxRow, uint32 iRedrawMode, bool16 iBroadcast) override;
    bool16 DeselectContentRow(const SCListBoxContentRow& iContentRow, uint32 iRedrawMode,
                              bool16 iBroadcast) override;
    const SCListBoxRow& GetFirstSelectedRow() override;
    void GetSelectedContentRows(std::vector<SCListBoxContentRow>* oContentRows) override;
    void GetSelectedRows(std::vector<int32>* oListBoxRows) override;
    uint16 IsRowSelected(int32 iListBoxRow) override;
    uint16 IsContentRowSelected(const SCListBoxContentRow& iContentRow) override;
    bool16 SelectRow(int32* ioListBoxRow, bool16 iNotifyContent, uint32 iRedrawMode,
                     bool16 iBroadcast) override;
    bool16 SelectContentRow(SCListBoxContentRow* ioContentRow, bool16 iNotifyContent, uint32 iRedrawMode,
                            bool16 iBroadcast) override;
    bool16 SelectRows(const std::vector<int32>& iListBoxRows, uint32 iRedrawMode, bool16 iBroadcast) override;
    bool16 SelectContentRows(const std::vector<SCListBoxContentRow>& iContentRows, bool16 iNotifyContent,
                             uint32 iRedrawMode, bool16 iBroadcast) override;
    void SetStripeParity(uint32 iParity) override;
    uint32 GetStripeParity() override;
    void SetStripeColor1(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) override;
    void SetStripeColor2(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) override;
    void Broadcast(ChangeID iMessage, IPMUnknown* iChangedByP) override;
    SCListBoxContentRow GetAnchorRow() override;
    void SetAnchorRow(const SCListBoxContentRow& iContentRow) override;
    SCListBoxContentRow GetFocusRow() override;
    void SetFocusRow(const SCListBoxContentRow& iContentRow) override;
    void ResetAnchorAndFocusRows() override;
    void GetContentRowBounds(const SCListBoxContentRow& iContentRow) override;
    void AttachTitleButtonObserver(IObserver* iObserverP) override;
    void DetachTitleButtonObserver(IObserver* iObserverP) override;
    bool HandleTitleButtonMessage(const ChangeID& iChange, IControlView* iSenderP) override;
    PMString& GetTipText(PMString& oText, const PMPoint& iPoint) override;
    bool IsCellTextClipped(const PMPoint& iPoint) override;
    void RefreshView() override;
    void BuildRows(PCSCListBoxContent* iContentP, std::vector<SCListBoxRow>* oRows) override;
    void RedrawChangedRows(int32 iFirstChangedRow, uint32 iRedrawMode,
                           const std::vector<SCListBoxRedrawChangedInfo>& iRedrawChangedInfos) override;
    void RebuildRows() override;
    PMReal& GetRowTop(PMReal& oTop, int32 iListBoxRow) override;
    int32 FindFirstRowEndingBelow(PMReal iY) override;

private:
    // The rows view: the list box's control view and its services.
    struct RowsView {
        InterfacePtr<IControlView> view;
        SCListBoxContentViewServices* services = nullptr;
    };
    using RedrawBefore = SCListBoxRedrawPlan::Before;
    // Vectors kept from one redraw for the next, so that a change of one row allocates nothing; a redraw
    // inside another (client code that changes the rows) takes empty ones.
    struct RedrawBuffers {
        std::vector<SCListBoxRedrawPlan::BeforeRow> beforeRows;
        std::vector<SCListBoxRedrawPlan::RowInView> rowsInView;
        std::vector<uint32> cellStates;
        std::vector<uint64> columnIDs;
    };

    void GetSortKeys(std::vector<SCListBoxSortSpec>& oSortKeys) override;
    // The rebuild of the kit's own changes: appended rows and rows reported stale are placed, the others keep
    // their order under unchanged keys (RebuildRows, the client's call, sorts them all).
    void ResortChangedRows();

    InterfacePtr<ISCListBoxAttributes> RequireAttributes(SourceLine iLine) const;
    RowsView RequireRowsView(SourceLine iLine) const;
    std::vector<uint64> VisibleColumnIDs(ISCListBoxAttributes* iAttributesP) const;

    // The row geometry as it stands now; summed again only when the rows or their heights changed.
    const SCListBoxRowTops& RowTops();
    // The attributes' row height as shown, and whether the rows have heights of their own.
    PMReal ShownRowHeight(bool* oVariableHeights);
    // The uniform height, or with variable heights the content's answer.
    PMReal RowHeightOf(const SCListBoxContentRow& iContentRow);
    PMReal ContentRowHeight(const SCListBoxContentRow& iContentRow);
    // Rows [first, end) that meet the area, the border line below each included.
    static std::pair<int32, int32> RowsMeeting(const SCListBoxRowTops& iRowTops, const PMRect& iArea);
    bool HitRow(const PMPoint& iPoint, SCListBoxContentRow* oRow, PMRect* oRowRect, PMRect* oCellRect);
    // The row under a point in window coordinates and the visible column under it; false when no row is hit
    // or no column is visible.
    bool CellAtWindowPoint(const PMPoint& iPoint, SourceLine iViewLine, SourceLine iAttributesLine,
                           SCListBoxContentRow* oRow, int32* oVisibleColumn);

    // The argument check of a row number, reported under iLine.
    void CheckRowInRange(int32 iListBoxRow, SourceLine iLine) const;
    // Only a mode that invalidates may invalidate a cell; any other is a programming error.
    static void CheckInvalidatingMode(uint32 iRedrawMode);
    // GetCellState of a row without its guard; for the whole row the visible columns may be given.
    void ReadCellState(SCListBoxContentRow iContentRow, uint64 iColumnID, uint16* oHasState, uint32* oState,
                       const std::vector<uint64>* iVisibleColumnIDs = nullptr);
    RedrawBefore TakeRedrawSnapshot(uint32 iRedrawMode);
    // For a change whose every move the model records: nothing is read now but the row count. False with
    // variable row heights, where a row that stays may still change its top.
    bool RecordChangeInstead(RedrawBefore& oBefore);
    // Hands the before-state's rows back for the next snapshot.
    void RedrawChanged(int32 iFirstChangedRow, uint32 iRedrawMode, RedrawBefore& ioBefore);
    // The rows in view after a change and how to redraw them.
    struct RowsInView {
        const RowsView& rowsView;
        const std::vector<uint64>& columnIDs;
        SCListBoxRedrawPlan& plan;
        uint32 redrawMode;
    };
    // Every row in view stayed (the usual change of a long list lies below them): only cells whose state asks
    // for it are redrawn. At most kRowsReadInPlace rows.
    void RedrawRowsThatAllStayed(const RowsInView& iRows);
    // Any other change: rows the before-state did not see and rows that moved are redrawn whole, the others
    // where their cells' states ask for it.
    void RedrawRowsThatMayHaveMoved(const RowsInView& iRows);
    // Asks the visible cells of a row that did not move for their states, from the rightmost to the leftmost.
    // A state other than 0 goes into ioStates (iRowCount rows of the visible columns, sized at the first
    // such state) at row iAt. Answers whether there was one.
    bool AskStatesOfRowThatStayed(const SCListBoxContentRow& iContentRow, std::size_t iAt,
                                  std::size_t iRowCount, const std::vector<uint64>& iColumnIDs,
                                  std::vector<uint32>& ioStates);
    // Redraws the cells of a row that did not move whose state asks for it; empty states are all 0.
    void RedrawCellsOfRowThatStayed(const RowsInView& iRows, int32 iListBoxRow,
                                    const std::vector<uint32>& iStates, std::size_t iAt, uint16 iHasState);
    void RedrawRowCell(const RowsView& iRowsView, int32 iListBoxRow, uint64 iColumnID, uint32 iRedrawMode,
                       uint16 iHasState, const std::vector<uint64>& iVisibleColumnIDs);
    void ApplyPendingResort(uint32 iRedrawMode);
    // Every row may stand elsewhere and the sort marks changed: rebuilt, the rows and titles redrawn whole.
    void ShowNewSortKeys();
    void InvalidateHeader();

    // The columns. What a title button stands for: a sort key in one direction, and the column that holds it.
    struct TitleButtonColumn {
        uint8 ascending = 0;
        uint64 columnID = kInvalidColumnID;
        int16 priority = 0;
    };
    // Whether a change of the columns changed their total width, which the scroll range follows.
    enum class TotalWidth { kUnchanged, kChanged };
    // Redraws the rows and titles after a change of the columns and tells the application.
    void RefreshColumns(TotalWidth iTotalWidth);
    // What the screen needs after a column was hidden or removed.
    void ShowColumnGone(bool iWasVisible, bool iWasSortKey);
    // The title strip shows the horizontal part of the rows that is in view, and never scrolls vertically.
    void SyncHeaderScroll();
    // None for a widget that is no title button.
    std::optional<TitleButtonColumn> FindTitleButtonColumn(WidgetID iWidgetID) const;
    void RemoveRowsByIndex(const std::vector<int32>& iListBoxRows, uint32 iRedrawMode);

    // The row's selected or enabled flag changed: the whole row is invalidated (mode 0: nothing).
    void RedrawFlagsOfRow(int32 iListBoxRow, uint32 iRedrawMode);
    // Deselects every selected row but the one given (-1: every row); answers whether one was deselected.
    bool DeselectOtherRows(int32 iKeptRow, uint32 iRedrawMode);
    // The selection hook of the row's content, when there is a content; a host error it leaves is thrown.
    void AskAboutToSelect(SCListBoxContentRow* ioContentRow);

    SCListBoxRowModel mModel{this, *this};
    RedrawBuffers mSpareRedrawBuffers;
    bool mUpdatePending = false;
    uint32 mUpdateMode = 0;
    int32 mUpdateDepth = 0;
    // Kept for the clients (the tracker's range selection, the key handler); the controller never reads them,
    // so they may name rows that are gone.
    SCListBoxContentRow mAnchorRow;
    SCListBoxContentRow mFocusRow;

    // The rows view's services found for the control view last asked for: the boss's views stay.
    mutable const IControlView* mRowsViewP = nullptr;
    mutable SCListBoxContentViewServices* mRowsViewServicesP = nullptr;

    // The row geometry and what it was summed from (with variable heights).
    SCListBoxRowTops mRowTops;
    bool mRowHeightsChanged = true;
    uint64 mRowTopsChangeCount = 0;
    PMReal mRowTopsRowHeight = 0.0;
};
