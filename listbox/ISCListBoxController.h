#pragma once

#include "listbox/SCListBoxRedrawChangedInfo.h"
#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxRow.h"
#include "listbox/model/SCListBoxRowPathEntry.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"

#include <vector>

class IControlView;
class IGraphicsContext;
class IObserver;
class PCSCListBoxContent;

// A list box's rows, selection, columns and scrolling; a client reaches the list box only through it.
//
// Rows are named by their list-box row index (iListBoxRow, 0 to CountRows() - 1, in display order) or, in
// the twin operations, by the content row they show; a twin takes the last row that shows it (a look-up, no
// walk) and does nothing (answers false) when no row shows it. A redraw mode of 0 invalidates nothing now; 1
// and 2 invalidate the rows and cells that changed. Where a column is expected, kWholeRowColumnID stands for
// the whole row. Geometry is in the rows view's content coordinates: rows from y 0.0 down, columns from x
// 0.0.
class ISCListBoxController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C23};

    // The client reports that a cell's content changed: redrawn at once (inside an update scope by its
    // mode); a sort-key cell also re-sorts, at once or when the outermost update scope ends.
    virtual void InvalidateCell(int32 iListBoxRow, uint64 iColumnID) = 0;
    virtual void InvalidateContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID) = 0;
    // Opens an update level; answers the new depth. The mode of the outermost level counts.
    virtual int32 BeginUpdate(uint32 iRedrawMode) = 0;
    // Closes an update level; the outermost one applies the re-sort that changed cells asked for.
    virtual void EndUpdate() = 0;
    virtual int32 CountRows() = 0;
    virtual void RemoveRows(int32 iListBoxRow, int32 iNumRows, uint32 iRedrawMode) = 0;
    // With iShiftFollowingRows the client deleted those rows: its later rows are renumbered down. Answers 0.
    virtual uint16 RemoveContentRows(const SCListBoxContentRow& iContentRow, int32 iNumRows,
                                     bool16 iShiftFollowingRows, uint32 iRedrawMode) = 0;
    // The row at the point, clamped into the visible rows; oRowRect (may be null) its visible part, and with
    // both rectangles given oCellRect the cell under the point.
    virtual bool HitTestRow(const PMPoint& iPoint, SCListBoxContentRow* oRow, PMRect* oRowRect,
                            PMRect* oCellRect) = 0;
    // The root content; null when there is none.
    virtual PCSCListBoxContent* GetContent() = 0;
    // The all-zero row for an index out of range. Any later change of the rows invalidates the reference.
    virtual const SCListBoxRow& GetRow(int32 iListBoxRow) = 0;
    // The first row from the start that shows the content row; -1 when none does.
    virtual int32 FindContentRow(const SCListBoxContentRow& iContentRow) = 0;
    virtual bool HasContent() = 0;
    // Shows rows iFirstRow to iFirstRow + iNumRows - 1 of a content that is the root or hangs below it
    // through iParentKey (without a root it becomes the root), at their sorted places. The content holds
    // them already.
    virtual void InsertContentRows(PCSCListBoxContent* iContentP, uint64 iParentKey, int32 iFirstRow,
                                   int32 iNumRows, uint64 iChildKeyToExpand, uint32 iRedrawMode) = 0;
    // Makes the content the root and shows all its rows (the child contents of iChildKeyToExpand expanded
    // at every depth); null forgets the root. The client keeps the content alive while it is set.
    virtual void SetContent(PCSCListBoxContent* iContentP, uint64 iChildKeyToExpand) = 0;
    // Re-reads the rows of an expanded child content, the child contents of iChildKeyToExpandBelow expanded
    // at every depth (kInvalidColumnID: none).
    virtual void RefreshChildContent(const SCListBoxContentRow& iContentRow, uint64 iChildKey,
                                     uint64 iChildKeyToExpandBelow, uint32 iRedrawMode) = 0;
    virtual bool16 AddColumn(uint64 iColumnID, const PMString& iTitle, bool16 iVisible, PMReal iWidth,
                             PMReal iMinWidth, uint16 iAlignment) = 0;
    virtual bool16 RemoveColumn(uint64 iColumnID) = 0;
    // Paints the row, or one cell of it, into the context at once.
    virtual void DrawRow(IGraphicsContext* iGraphicsContextP, int32 iListBoxRow, uint64 iColumnID) = 0;
    virtual void DrawContentRow(IGraphicsContext* iGraphicsContextP, const SCListBoxContentRow& iContentRow,
                                uint64 iColumnID) = 0;
    // For kWholeRowColumnID the union of the visible cells' states.
    virtual void GetCellState(int32 iListBoxRow, uint64 iColumnID, uint16* oHasState, uint32* oState) = 0;
    // The content row need not be shown.
    virtual PMReal& GetContentRowHeight(PMReal& oHeight, const SCListBoxContentRow& iContentRow) = 0;
    virtual PMReal& GetRowHeight(PMReal& oHeight, int32 iListBoxRow) = 0;
    // Answers an empty untranslatable text and reads nothing else.
    virtual PMString& ReservedText(PMString& oText, int32 iRow, int32 iVisibleColumn) = 0;
    // With iFlag set: the first and the last row wholly in view (-1 when it cannot tell), and the distance
    // from the visible top to the first of them. Each out value may be null.
    virtual void GetVisibleRowRange(bool16 iFlag, int32* oFirst, int32* oLast, PMReal* oOffset) = 0;
    // Answers whether the column was visible.
    virtual bool16 HideColumn(uint64 iColumnID) = 0;
    // Invalidates the cell (the whole row for kWholeRowColumnID) inset by (dx, dy) now, whatever the update
    // scope.
    virtual void RedrawCell(int32 iListBoxRow, uint64 iColumnID, PMReal iDX, PMReal iDY) = 0;
    virtual void RedrawContentCell(const SCListBoxContentRow& iContentRow, uint64 iColumnID, PMReal iDX,
                                   PMReal iDY) = 0;
    virtual void InvalidateView() = 0;
    virtual void InvalidateViewAndHeader() = 0;
    // Paints the rows view at once.
    virtual void ForceRedraw() = 0;
    // Never built: a bug alert, then -1.
    virtual int32 ReservedA() = 0;
    virtual int32 ReservedB() = 0;
    // Puts the column directly in front of iBeforeColumnID, or at the end when that is no other visible
    // column.
    virtual void MoveColumn(uint64 iColumnID, uint64 iBeforeColumnID) = 0;
    virtual bool16 RemoveSortColumn(uint64 iColumnID) = 0;
    // Scrolls to the first selected row unless a selected row is in view already.
    virtual void ScrollSelectionIntoView() = 0;
    // iOtherRow -1: with the least movement; else the row goes where iOtherRow's top stands when the list is
    // scrolled to its start. iOffset shifts the row's top.
    virtual void ScrollRowIntoView(int32 iListBoxRow, int32 iOtherRow, PMReal iOffset) = 0;
    virtual void ScrollContentRowIntoView(const SCListBoxContentRow& iContentRow, int32 iOtherRow,
                                          PMReal iOffset) = 0;
    virtual void SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) = 0;
    virtual void SetColumnTitle(uint64 iColumnID, const PMString& iTitle) = 0;
    virtual void SetEnlargedRows(bool16 iEnlarged) = 0;
    // Answers the change of the shown title height.
    virtual PMReal SetEnlargedTitles(bool16 iEnlarged) = 0;
    // iMode 0 makes the column the first key, 1 adds it as the last key, 2 the only key.
    virtual void SetSortColumn(uint64 iColumnID, uint32 iMode) = 0;
    virtual void ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) = 0;
    virtual void ToggleSortDirection(uint64 iColumnID) = 0;

    // Enabled flags: a disabled row is drawn dimmed and can still be selected.
    virtual uint16 IsRowEnabled(int32 iListBoxRow) = 0;
    virtual uint16 IsContentRowEnabled(const SCListBoxContentRow& iContentRow) = 0;
    // Answers whether the flag changed.
    virtual bool16 SetRowEnabled(int32 iListBoxRow, uint16 iEnabled, uint32 iRedrawMode) = 0;
    virtual bool16 SetContentRowEnabled(const SCListBoxContentRow& iContentRow, uint16 iEnabled,
                                        uint32 iRedrawMode) = 0;

    // Child contents and levels. Answers whether the expansion changed.
    virtual bool16 SetRowExpanded(int32 iListBoxRow, uint64 iChildKey, bool16 iExpand, uint32 iRedrawMode,
                                  uint16 iUnused) = 0;
    virtual bool16 SetContentRowExpanded(const SCListBoxContentRow& iContentRow, uint64 iChildKey,
                                         bool16 iExpand, uint32 iRedrawMode, uint16 iUnused) = 0;
    // oLevel and oPath may be null; the path runs from the level-0 ancestor down to the row itself.
    virtual void GetRowLevel(int32 iListBoxRow, int32* oLevel, std::vector<SCListBoxRowPathEntry>* oPath) = 0;
    virtual void GetContentRowLevel(const SCListBoxContentRow& iContentRow, int32* oLevel,
                                    std::vector<SCListBoxRowPathEntry>* oPath) = 0;
    virtual int32 GetMaxLevel() = 0;
    virtual bool16 IsChildContentExpanded(int32 iListBoxRow, uint64 iChildKey) = 0;
    virtual bool16 IsContentRowChildContentExpanded(const SCListBoxContentRow& iContentRow,
                                                    uint64 iChildKey) = 0;

    // Selection. With iBroadcast set an operation that reports a change sends
    // kListBoxSelectionChangedMessage; with iNotifyContent the content's AboutToSelectRow is asked first.
    virtual bool16 DeselectAll(uint32 iRedrawMode, bool16 iBroadcast) = 0;
    virtual bool16 DeselectRow(int32 iListBoxRow, uint32 iRedrawMode, bool16 iBroadcast) = 0;
    virtual bool16 DeselectContentRow(const SCListBoxContentRow& iContentRow, uint32 iRedrawMode,
                                      bool16 iBroadcast) = 0;
    // The all-zero row when none is selected.
    virtual const SCListBoxRow& GetFirstSelectedRow() = 0;
    virtual void GetSelectedContentRows(std::vector<SCListBoxContentRow>* oContentRows) = 0;
    virtual void GetSelectedRows(std::vector<int32>* oListBoxRows) = 0;
    virtual uint16 IsRowSelected(int32 iListBoxRow) = 0;
    virtual uint16 IsContentRowSelected(const SCListBoxContentRow& iContentRow) = 0;
    // The content's AboutToSelectRow may name another row: ioListBoxRow then names that row (-1: none, and
    // the answer is false; under single selection the other rows are still deselected).
    virtual bool16 SelectRow(int32* ioListBoxRow, bool16 iNotifyContent, uint32 iRedrawMode,
                             bool16 iBroadcast) = 0;
    virtual bool16 SelectContentRow(SCListBoxContentRow* ioContentRow, bool16 iNotifyContent,
                                    uint32 iRedrawMode, bool16 iBroadcast) = 0;
    // Selects exactly the listed rows.
    virtual bool16 SelectRows(const std::vector<int32>& iListBoxRows, uint32 iRedrawMode,
                              bool16 iBroadcast) = 0;
    virtual bool16 SelectContentRows(const std::vector<SCListBoxContentRow>& iContentRows,
                                     bool16 iNotifyContent, uint32 iRedrawMode, bool16 iBroadcast) = 0;

    // Stripes, kept by the rows view.
    virtual void SetStripeParity(uint32 iParity) = 0;
    virtual uint32 GetStripeParity() = 0;
    virtual void SetStripeColor1(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) = 0;
    virtual void SetStripeColor2(const PMReal& iRed, const PMReal& iGreen, const PMReal& iBlue) = 0;

    // Sends the message on kListBoxProtocol through the list box's subject.
    virtual void Broadcast(ChangeID iMessage, IPMUnknown* iChangedByP) = 0;
    // Anchor and focus rows are kept for the clients, unchecked; {null, -1} at first.
    virtual SCListBoxContentRow GetAnchorRow() = 0;
    virtual void SetAnchorRow(const SCListBoxContentRow& iContentRow) = 0;
    virtual SCListBoxContentRow GetFocusRow() = 0;
    virtual void SetFocusRow(const SCListBoxContentRow& iContentRow) = 0;
    virtual void ResetAnchorAndFocusRows() = 0;
    // Answers nothing; only requires the rows view and its panorama.
    virtual void GetContentRowBounds(const SCListBoxContentRow& iContentRow) = 0;

    // Title buttons: the client's observer hears their clicks and hands each change back.
    virtual void AttachTitleButtonObserver(IObserver* iObserverP) = 0;
    virtual void DetachTitleButtonObserver(IObserver* iObserverP) = 0;
    // Turns a click into a flip of that key's direction, with Shift into its removal; always answers false.
    virtual bool HandleTitleButtonMessage(const ChangeID& iChange, IControlView* iSenderP) = 0;

    // The tip text and the clipped-text question for a point in window coordinates.
    virtual PMString& GetTipText(PMString& oText, const PMPoint& iPoint) = 0;
    virtual bool IsCellTextClipped(const PMPoint& iPoint) = 0;
    // Brings the scroll bars and the scroll range up to date with the rows and columns.
    virtual void RefreshView() = 0;
    // Appends the shown rows of the content and of its expanded child contents, sorted.
    virtual void BuildRows(PCSCListBoxContent* iContentP, std::vector<SCListBoxRow>* oRows) = 0;
    // Invalidates what moved since the snapshot was taken, and the cells whose state asks for it (state 2
    // only from iFirstChangedRow on).
    virtual void RedrawChangedRows(int32 iFirstChangedRow, uint32 iRedrawMode,
                                   const std::vector<SCListBoxRedrawChangedInfo>& iRedrawChangedInfos) = 0;
    // Re-reads the sort keys and puts every row at its place.
    virtual void RebuildRows() = 0;

    // The one row geometry of the list box, for the views, the panorama and the tracker alike.
    // The top of the row (0.0 for row 0); for CountRows() the bottom of the last row.
    virtual PMReal& GetRowTop(PMReal& oTop, int32 iListBoxRow) = 0;
    // The first row whose bottom lies more than 1e-8 below y; CountRows() when none does.
    virtual int32 FindFirstRowEndingBelow(PMReal iY) = 0;
};
