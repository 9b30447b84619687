#pragma once

#include "framework/failure/FileTag.h"
#include "framework/frame/PlainImplementation.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/layout/SCListBoxLayout.h"
#include "sdk/base/InterfacePtr.h"

class IControlView;
class IPMStream;

// The list box's stored layout, on the list-box widget's boss: the host-free layout behind the interface's
// guards, the host's change announcements and the stored form.
//
// Changes of stored values announce themselves to the host (PreDirty) before they write and only when the
// value differs; when the host refuses, nothing changes and its error is thrown (or, in the unguarded
// height setters, left pending). The plain option setters and the title strip's extra height store
// directly. The changes of the visible layout and the sort keys then mark the layout changed.
class PCSCListBoxAttributes : public PlainImplementation<ISCListBoxAttributes> {
public:
    explicit PCSCListBoxAttributes(IPMUnknown* iBossP) : PlainImplementation(iBossP), mBossP(iBossP) {}
    // The persistence function: the layout in its stored form. A read that fails leaves the layout as it was
    // and its error pending.
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID);

    PMReal& GetTitleHeight(PMReal& oHeight, int16 iScaled) override;
    void SetTitleHeight(PMReal iHeight, int16 iScaled) override;
    PMReal& GetTitleStripRightInset(PMReal& oValue) override;
    uint16 IsEnlargedRows() override;
    void SetEnlargedRows(uint16 iEnlarged) override;
    uint16 IsEnlargedTitles() override;
    void SetEnlargedTitles(uint16 iEnlarged) override;
    PMReal& GetRowHeight(PMReal& oHeight, int16 iScaled) override;
    void SetRowHeight(PMReal iHeight, int16 iScaled) override;
    uint32 GetHorizontalScrollBarIndent() override;
    uint16 IsRowDragEnabled() override;
    uint16 IsMultipleSelection() override;
    int32 GetMaxSelectionCount() override;
    uint16 HasScrollBar() override;
    PMReal& GetSortMarkOffsetX(PMReal& oValue) override;
    PMReal& GetSortMarkOffsetY(PMReal& oValue) override;
    uint32 GetTitleStyle() override;
    uint16 AddColumn(uint64 iColumnID, const PMString& iTitle, uint16 iVisible, PMReal iWidth,
                     PMReal iMinWidth, uint16 iHeaderAlignment) override;
    int32 CountColumns() override;
    int32 CountVisibleSortColumns() override;
    int32 CountVisibleColumns() override;
    void RemoveColumn(uint64 iColumnID, uint16* oRemoved, uint16* oWasVisible, uint16* oWasSortKey) override;
    void GetColumnAtPosition(PMReal iX, uint64* oColumnID, uint32* oPart) override;
    void GetHiddenColumnIDs(uint16 iAll, std::vector<uint64>* oColumnIDs) override;
    void GetSortSpecs(std::vector<SCListBoxSortSpec>* oSortSpecs) override;
    void GetVisibleColumnIDs(std::vector<uint64>* oColumnIDs) override;
    PMReal& GetTotalWidth(PMReal& oWidth) override;
    uint16 HasColumn(uint64 iColumnID) override;
    void HideColumn(uint64 iColumnID, uint16* oWasVisible, uint16* oWasSortKey) override;
    uint16 RemoveSortColumn(uint64 iColumnID) override;
    uint16 SetSortColumn(uint64 iColumnID, uint32 iMode) override;
    uint16 ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) override;
    uint16 IsLastColumnStretched() override;
    void SetLastColumnStretched(uint16 iStretched) override;
    uint16 IsSelectionEnabled() override;
    void SetSelectionEnabled(uint16 iEnabled) override;
    uint16 GetColumnAlignment(uint64 iColumnID) override;
    SCListBoxIconID GetColumnIcon(uint64 iColumnID) override;
    PMRect& GetColumnRect(PMRect& oRect, uint64 iColumnID, int16 iScaled) override;
    PMReal& GetColumnMinWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) override;
    const PMString& GetColumnTitle(uint64 iColumnID) override;
    uint16 SetColumnTitle(uint64 iColumnID, const PMString& iTitle) override;
    int32 GetColumnPosition(uint64 iColumnID) override;
    uint16 SetColumnPosition(uint64 iColumnID, int32 iPosition) override;
    uint16 IsColumnScalable(uint64 iColumnID) override;
    uint16 SetColumnScalable(uint64 iColumnID, uint16 iScalable) override;
    uint16 HasColumnTitle(uint64 iColumnID) override;
    uint16 IsColumnSortAscending(uint64 iColumnID) override;
    uint16 SetColumnSortAscending(uint64 iColumnID, uint16 iAscending) override;
    int16 GetColumnSortPriority(uint64 iColumnID) override;
    PMReal& GetColumnWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) override;
    uint16 SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) override;
    uint16 IsChanged() override;
    void SetChanged(uint16 iChanged) override;
    uint16 ReservedA() override;
    void ReservedB() override;
    PMReal& GetTitleStripExtraHeight(PMReal& oValue) override;
    void SetTitleStripExtraHeight(const PMReal& iValue) override;
    uint16 HasVariableRowHeights() override;
    void SetVariableRowHeights(uint16 iVariable) override;
    void SetHorizontalScrollBarIndent(uint32 iIndent) override;
    void SetMultipleSelection(uint16 iMultiple) override;
    void SetMaxSelectionCount(int32 iCount) override;
    void SetHasScrollBar(uint16 iHasScrollBar) override;

private:
    enum class Notification { kNone, kChanged };

    // PreDirty, then a refusal thrown.
    void PrepareChange();
    SCListBoxLayout::BeforeChange Prepare();
    // Marks the layout changed, then throws an error left pending.
    void Notify();
    // For a guarded operation: stores the option when it differs.
    void ChangeOption(uint16& ioOption, uint16 iValue, SourceLine iLine);
    // For the unguarded height setters: stores the height when it differs by the tolerance or more and the
    // host takes the change.
    void ChangeHeight(PMReal& ioHeight, PMReal iHeight);
    // The column's answer, or iMissing for an ID that no column has.
    template <class Answer, class Read>
    Answer ReadColumn(uint64 iColumnID, SourceLine iLine, Answer iMissing, Read&& iRead);
    template <class Value>
    uint16 ChangeColumn(uint64 iColumnID, Value SCListBoxColumn::*iField, const Value& iValue,
                        SourceLine iLine, Notification iNotification);
    // The title strip's view, whose services hide the sort marks; a programming error when there is none.
    InterfacePtr<IControlView> QueryTitleStrip();

    // Not counted: the boss owns this implementation.
    IPMUnknown* mBossP;
    SCListBoxLayout mLayout;
    // Not stored.
    PMReal mTitleStripExtraHeight = 0.0;
};
