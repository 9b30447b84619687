// The bare numbers that go with '*LBA' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/layout/PCSCListBoxAttributes.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "listbox/layout/ListBoxLayoutStream.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "listbox/views/SCListBoxHeaderViewServices.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/database/PreDirty.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IControlView.h"

#include <cmath>

namespace {

// Tag that marks this file in every guarded entry, argument check and bug alert below.
constexpr FileTag kAttributesTag = MakeFileTag("*LBA");
// A width this little below the minimum is taken as the minimum.
constexpr PMReal kMinWidthSlack = 0.01;

// Any nonzero flag, 1 or -1 alike, selects kShown.
SCListBoxScale ScaleOf(int16 iScaled) {
    return iScaled != 0 ? SCListBoxScale::kShown : SCListBoxScale::kNormal;
}

// The same three alignments that a stored layout keeps when read.
bool IsAlignment(uint16 iAlignment) {
    return iAlignment == kAlignLeft || iAlignment == kAlignCenter || iAlignment == kAlignRight;
}

} // namespace

// Writing streams mLayout directly; reading goes through a copy.
void PCSCListBoxAttributes::ReadWrite(IPMStream* iStreamP, ImplementationID) {
    GuardedEntry(kAttributesTag, 311, [&] {
        SCThrowIfNil(iStreamP);
        if (iStreamP->IsReading() == kFalse) {
            TransferListBoxLayout(iStreamP, mLayout);
            return;
        }
        // TransferListBoxLayout may change options before it throws, so mLayout is replaced only
        // after the read returns.
        SCListBoxLayout read = mLayout;
        TransferListBoxLayout(iStreamP, read);
        mLayout = std::move(read);
    });
}

// List options.

PMReal& PCSCListBoxAttributes::GetTitleHeight(PMReal& oHeight, int16 iScaled) {
    // Heights are stored without the scale step: if TitleHeightStep gave 2 for kShown, a stored 18
    // reads as 20.
    oHeight = mLayout.options.titleHeight + mLayout.TitleHeightStep(ScaleOf(iScaled));
    return oHeight;
}

void PCSCListBoxAttributes::SetTitleHeight(PMReal iHeight, int16 iScaled) {
    // The same step is taken off, so setting the height just read with the same flag stores the
    // unchanged value, which ChangeHeight then skips.
    ChangeHeight(mLayout.options.titleHeight, iHeight - mLayout.TitleHeightStep(ScaleOf(iScaled)));
}

PMReal& PCSCListBoxAttributes::GetTitleStripRightInset(PMReal& oValue) {
    oValue = mLayout.options.titleStripRightInset;
    return oValue;
}

uint16 PCSCListBoxAttributes::IsEnlargedRows() {
    return mLayout.options.enlargedRows;
}

void PCSCListBoxAttributes::SetEnlargedRows(uint16 iEnlarged) {
    mLayout.options.enlargedRows = iEnlarged;
}

uint16 PCSCListBoxAttributes::IsEnlargedTitles() {
    return mLayout.options.enlargedTitles;
}

void PCSCListBoxAttributes::SetEnlargedTitles(uint16 iEnlarged) {
    mLayout.options.enlargedTitles = iEnlarged;
}

PMReal& PCSCListBoxAttributes::GetRowHeight(PMReal& oHeight, int16 iScaled) {
    oHeight = mLayout.options.rowHeight + mLayout.RowHeightStep(ScaleOf(iScaled));
    return oHeight;
}

void PCSCListBoxAttributes::SetRowHeight(PMReal iHeight, int16 iScaled) {
    ChangeHeight(mLayout.options.rowHeight, iHeight - mLayout.RowHeightStep(ScaleOf(iScaled)));
}

uint32 PCSCListBoxAttributes::GetHorizontalScrollBarIndent() {
    return mLayout.options.horizontalScrollBarIndent;
}

uint16 PCSCListBoxAttributes::IsRowDragEnabled() {
    return mLayout.options.rowDragEnabled;
}

uint16 PCSCListBoxAttributes::IsMultipleSelection() {
    return mLayout.options.multipleSelection;
}

int32 PCSCListBoxAttributes::GetMaxSelectionCount() {
    return mLayout.options.maxSelectionCount;
}

uint16 PCSCListBoxAttributes::HasScrollBar() {
    return mLayout.options.scrollBar;
}

PMReal& PCSCListBoxAttributes::GetSortMarkOffsetX(PMReal& oValue) {
    oValue = mLayout.options.sortMarkOffsetX;
    return oValue;
}

PMReal& PCSCListBoxAttributes::GetSortMarkOffsetY(PMReal& oValue) {
    oValue = mLayout.options.sortMarkOffsetY;
    return oValue;
}

uint32 PCSCListBoxAttributes::GetTitleStyle() {
    return mLayout.options.titleStyle;
}

// The column set.

uint16 PCSCListBoxAttributes::AddColumn(uint64 iColumnID, const PMString& iTitle, uint16 iVisible,
                                        PMReal iWidth, PMReal iMinWidth, uint16 iHeaderAlignment) {
    // Stays kFalse for an existing ID, which returns quietly, and when any check throws.
    uint16 added = kFalse;
    GuardedEntry(kAttributesTag, 433, [&] {
        // Checked before the lookup. A duplicate ID returns before the width and alignment checks,
        // so its bad arguments go unreported.
        if (iColumnID == kInvalidColumnID)
            SCArgCheckFailed(kAttributesTag, 410, "iColumnID != kInvalidColumnID");
        if (mLayout.FindColumn(iColumnID))
            return;
        // The negated test also fails a NaN width; a width up to the tolerance below the minimum
        // passes.
        if (!(iWidth >= iMinWidth - kCoordinateTolerance))
            SCArgCheckFailed(kAttributesTag, 415, "iWidth >= iMinWidth");
        if (!IsAlignment(iHeaderAlignment))
            SCArgCheckFailed(kAttributesTag, 420,
                             "iHeaderAlignment == kAlignCenter || iHeaderAlignment == kAlignLeft || "
                             "iHeaderAlignment == kAlignRight");
        SCListBoxColumn column;
        column.columnID = iColumnID;
        column.alignment = iHeaderAlignment;
        column.minWidth = iMinWidth;
        column.title = iTitle;
        // An empty title means the column has no title.
        column.hasTitle = iTitle.IsEmpty() ? kFalse : kTrue;
        column.width = iWidth;
        // Prepare() hands the layout the callback that announces the change to the host.
        mLayout.AddColumn(std::move(column), iVisible != kFalse, Prepare());
        added = kTrue;
    });
    return added;
}

int32 PCSCListBoxAttributes::CountColumns() {
    return static_cast<int32>(mLayout.Columns().size());
}

int32 PCSCListBoxAttributes::CountVisibleSortColumns() {
    int32 count = 0;
    GuardedEntry(kAttributesTag, 454, [&] { count = mLayout.CountVisibleSortColumns(); });
    return count;
}

int32 PCSCListBoxAttributes::CountVisibleColumns() {
    int32 count = 0;
    GuardedEntry(kAttributesTag, 474, [&] { count = mLayout.CountVisibleColumns(); });
    return count;
}

void PCSCListBoxAttributes::RemoveColumn(uint64 iColumnID, uint16* oRemoved, uint16* oWasVisible,
                                         uint16* oWasSortKey) {
    // Flags are cleared first, so a missing column or a thrown error reports kFalse in each one
    // given.
    for (uint16* flagP : {oRemoved, oWasVisible, oWasSortKey})
        if (flagP)
            *flagP = kFalse;
    GuardedEntry(kAttributesTag, 541, [&] {
        const std::optional<SCListBoxLayout::ColumnRemoval> removal =
            mLayout.RemoveColumn(iColumnID, Prepare());
        // An empty removal means no such column. No Notify follows, so the changed flag is left as
        // it was.
        if (!removal)
            return;
        if (oWasVisible)
            *oWasVisible = removal->wasVisible ? kTrue : kFalse;
        if (oWasSortKey)
            *oWasSortKey = removal->wasSortKey ? kTrue : kFalse;
        if (oRemoved)
            *oRemoved = kTrue;
    });
}

void PCSCListBoxAttributes::GetColumnAtPosition(PMReal iX, uint64* oColumnID, uint32* oPart) {
    GuardedEntry(kAttributesTag, 604, [&] {
        // oColumnID is required; oPart is optional.
        if (!oColumnID)
            SCArgCheckFailed(kAttributesTag, 558, "oColumnID != NULL");
        // Only a caller that asks for the part gets the resize zone's width to either side of the line.
        const SCListBoxLayout::ColumnHit hit = mLayout.ColumnAtPosition(iX, oPart ? 2.0 : 0.0);
        *oColumnID = hit.columnID;
        // *oPart is written only when a column was hit; otherwise it keeps the caller's value.
        if (oPart && hit.columnID != kInvalidColumnID)
            *oPart = hit.part;
    });
}

void PCSCListBoxAttributes::GetHiddenColumnIDs(uint16 iAll, std::vector<uint64>* oColumnIDs) {
    GuardedEntry(kAttributesTag, 656, [&] {
        if (!oColumnIDs)
            SCArgCheckFailed(kAttributesTag, 620, "oColumnIDs != NULL");
        *oColumnIDs = mLayout.HiddenColumnIDs(iAll != kFalse);
    });
}

void PCSCListBoxAttributes::GetSortSpecs(std::vector<SCListBoxSortSpec>* oSortSpecs) {
    GuardedEntry(kAttributesTag, 729, [&] {
        if (!oSortSpecs)
            SCArgCheckFailed(kAttributesTag, 672, "oSortSpecs != NULL");
        *oSortSpecs = mLayout.SortSpecs();
    });
}

void PCSCListBoxAttributes::GetVisibleColumnIDs(std::vector<uint64>* oColumnIDs) {
    GuardedEntry(kAttributesTag, 778, [&] {
        if (!oColumnIDs)
            SCArgCheckFailed(kAttributesTag, 744, "oColumnIDs != NULL");
        *oColumnIDs = mLayout.VisibleColumnIDs();
    });
}

PMReal& PCSCListBoxAttributes::GetTotalWidth(PMReal& oWidth) {
    // Zeroed first, so a thrown error answers 0.
    oWidth = 0.0;
    GuardedEntry(kAttributesTag, 802, [&] { oWidth = mLayout.TotalWidth(); });
    return oWidth;
}

uint16 PCSCListBoxAttributes::HasColumn(uint64 iColumnID) {
    // kTrue for any column found, kFalse as the missing answer.
    return ReadColumn(iColumnID, 824, kFalse, [](const SCListBoxColumn&) { return kTrue; });
}

void PCSCListBoxAttributes::HideColumn(uint64 iColumnID, uint16* oWasVisible, uint16* oWasSortKey) {
    // Cleared so a hidden, missing or failed column reports kFalse.
    for (uint16* flagP : {oWasVisible, oWasSortKey})
        if (flagP)
            *flagP = kFalse;
    GuardedEntry(kAttributesTag, 897, [&] {
        const std::optional<SCListBoxLayout::ColumnRemoval> removal =
            mLayout.HideColumn(iColumnID, Prepare());
        if (!removal)
            return;
        if (oWasVisible)
            *oWasVisible = kTrue;
        if (oWasSortKey)
            *oWasSortKey = removal->wasSortKey ? kTrue : kFalse;
        Notify();
    });
}

uint16 PCSCListBoxAttributes::RemoveSortColumn(uint64 iColumnID) {
    uint16 changed = kFalse;
    GuardedEntry(kAttributesTag, 939, [&] {
        const SCListBoxColumn* columnP = mLayout.FindColumn(iColumnID);
        // A priority of 0 or below is no sort key, so the title strip is left alone.
        if (!columnP || columnP->sortPriority <= 0)
            return;
        const int16 priority = columnP->sortPriority;
        // Priorities are read before RemoveSortColumn changes the layout. Of keys 1, 2 and 3,
        // removing 2 hides the sort marks for priority 3 only, after all title buttons.
        const InterfacePtr<IControlView> titleStrip = QueryTitleStrip();
        SCListBoxHeaderViewServices* headerP = ListBoxHeaderViewOf(titleStrip.get());
        headerP->HideAllTitleButtons();
        for (const SCListBoxColumn& column : mLayout.Columns())
            if (column.sortPriority > priority)
                headerP->HideSortMarkButtons(static_cast<uint32>(column.sortPriority));
        mLayout.RemoveSortColumn(iColumnID, Prepare());
        Notify();
        changed = kTrue;
    });
    return changed;
}

uint16 PCSCListBoxAttributes::SetSortColumn(uint64 iColumnID, uint32 iMode) {
    uint16 changed = kFalse;
    GuardedEntry(kAttributesTag, 1050, [&] {
        // When the layout reports no change, there is no Notify and the answer stays kFalse.
        if (!mLayout.SetSortColumn(iColumnID, iMode, Prepare()))
            return;
        Notify();
        changed = kTrue;
    });
    return changed;
}

uint16 PCSCListBoxAttributes::ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) {
    uint16 shown = kFalse;
    GuardedEntry(kAttributesTag, 1097, [&] {
        if (!mLayout.ShowColumn(iColumnID, iBeforeColumnID, Prepare()))
            return;
        Notify();
        shown = kTrue;
    });
    return shown;
}

uint16 PCSCListBoxAttributes::IsLastColumnStretched() {
    return mLayout.options.stretchLastColumn;
}

void PCSCListBoxAttributes::SetLastColumnStretched(uint16 iStretched) {
    // ChangeOption announces and stores, but does not mark the layout changed.
    ChangeOption(mLayout.options.stretchLastColumn, iStretched, 1117);
}

uint16 PCSCListBoxAttributes::IsSelectionEnabled() {
    return mLayout.options.selectionEnabled;
}

void PCSCListBoxAttributes::SetSelectionEnabled(uint16 iEnabled) {
    ChangeOption(mLayout.options.selectionEnabled, iEnabled, 1135);
}

// Per column.

uint16 PCSCListBoxAttributes::GetColumnAlignment(uint64 iColumnID) {
    // A missing column reads as left-aligned.
    return ReadColumn(iColumnID, 1156, kAlignLeft,
                      [](const SCListBoxColumn& column) { return column.alignment; });
}

SCListBoxIconID PCSCListBoxAttributes::GetColumnIcon(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1177, SCListBoxIconID{},
                      [](const SCListBoxColumn& column) { return column.icon; });
}

PMRect& PCSCListBoxAttributes::GetColumnRect(PMRect& oRect, uint64 iColumnID, int16 iScaled) {
    // The offset applies to a copy, so the stored icon rectangle keeps its unscaled place.
    oRect = ReadColumn(iColumnID, 1206, kEmptyRect, [&](const SCListBoxColumn& column) {
        PMRect rect = column.iconRect;
        rect.MoveRel(0.0, mLayout.IconRectDrop(ScaleOf(iScaled)));
        return rect;
    });
    return oRect;
}

PMReal& PCSCListBoxAttributes::GetColumnMinWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) {
    // A missing column answers a minimum width of 10.0.
    oWidth = ReadColumn(iColumnID, 1236, 10.0, [&](const SCListBoxColumn& column) {
        return column.minWidth * mLayout.ColumnWidthFactor(column, ScaleOf(iScaled));
    });
    return oWidth;
}

const PMString& PCSCListBoxAttributes::GetColumnTitle(uint64 iColumnID) {
    // The pointer lets ReadColumn hand back the stored title itself, or kNullString for a missing
    // ID, instead of a copy.
    return *ReadColumn(iColumnID, 1255, &kNullString,
                       [](const SCListBoxColumn& column) { return &column.title; });
}

uint16 PCSCListBoxAttributes::SetColumnTitle(uint64 iColumnID, const PMString& iTitle) {
    // A title change stores without marking the layout changed; position and sort direction
    // changes mark it.
    return ChangeColumn(iColumnID, &SCListBoxColumn::title, iTitle, 1283, Notification::kNone);
}

int32 PCSCListBoxAttributes::GetColumnPosition(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1303, int32{0},
                      [](const SCListBoxColumn& column) { return column.position; });
}

uint16 PCSCListBoxAttributes::SetColumnPosition(uint64 iColumnID, int32 iPosition) {
    return ChangeColumn(iColumnID, &SCListBoxColumn::position, iPosition, 1334, Notification::kChanged);
}

uint16 PCSCListBoxAttributes::IsColumnScalable(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1355, kTrue, [](const SCListBoxColumn& column) { return column.scalable; });
}

uint16 PCSCListBoxAttributes::SetColumnScalable(uint64 iColumnID, uint16 iScalable) {
    return ChangeColumn(iColumnID, &SCListBoxColumn::scalable, iScalable, 1384, Notification::kNone);
}

uint16 PCSCListBoxAttributes::HasColumnTitle(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1405, kTrue, [](const SCListBoxColumn& column) { return column.hasTitle; });
}

uint16 PCSCListBoxAttributes::IsColumnSortAscending(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1426, kTrue, [](const SCListBoxColumn& column) { return column.ascending; });
}

uint16 PCSCListBoxAttributes::SetColumnSortAscending(uint64 iColumnID, uint16 iAscending) {
    return ChangeColumn(iColumnID, &SCListBoxColumn::ascending, iAscending, 1457, Notification::kChanged);
}

int16 PCSCListBoxAttributes::GetColumnSortPriority(uint64 iColumnID) {
    return ReadColumn(iColumnID, 1478, int16{0},
                      [](const SCListBoxColumn& column) { return column.sortPriority; });
}

PMReal& PCSCListBoxAttributes::GetColumnWidth(PMReal& oWidth, uint64 iColumnID, int16 iScaled) {
    oWidth = ReadColumn(iColumnID, 1508, 0.0, [&](const SCListBoxColumn& column) {
        return column.width * mLayout.ColumnWidthFactor(column, ScaleOf(iScaled));
    });
    return oWidth;
}

uint16 PCSCListBoxAttributes::SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) {
    uint16 changed = kFalse;
    GuardedEntry(kAttributesTag, 1559, [&] {
        const SCListBoxColumn* columnP = mLayout.FindColumn(iColumnID);
        if (!columnP)
            return;
        // The width arrives at the requested scale and is stored unscaled: with a factor of 1.5, a
        // width of 150 stores 100.
        PMReal width = iWidth / mLayout.ColumnWidthFactor(*columnP, ScaleOf(iScaled));
        // A minimum of 0 lets the column narrow to nothing, never below.
        const PMReal minWidth = columnP->minWidth;
        // Below the minimum by at most kMinWidthSlack plus the tolerance, the width snaps to the
        // minimum: with a minimum of 50, 49.995 stores 50 while 49 fails the argument check.
        if (!(width >= minWidth - kCoordinateTolerance)) {
            if (!(width >= minWidth - kMinWidthSlack - kCoordinateTolerance))
                SCArgCheckFailed(kAttributesTag, 1544, "newWidth >= minWidth");
            width = minWidth;
        }
        // When the layout reports no write, nothing is notified and the answer is kFalse.
        if (!mLayout.SetColumnValue(iColumnID, &SCListBoxColumn::width, width, Prepare()))
            return;
        changed = kTrue;
        Notify();
    });
    return changed;
}

// State and the remaining options.

uint16 PCSCListBoxAttributes::IsChanged() {
    return mLayout.options.changed;
}

void PCSCListBoxAttributes::SetChanged(uint16 iChanged) {
    // Through ChangeOption, so Notify's SetChanged(kTrue) announces to the host only when the flag
    // was still false.
    ChangeOption(mLayout.options.changed, iChanged, 1592);
}

uint16 PCSCListBoxAttributes::ReservedA() {
    // Calling it raises a bug alert; the answer is always kFalse.
    GuardedEntry(kAttributesTag, 1725, [] { FailBug(kAttributesTag, 1615); });
    return kFalse;
}

void PCSCListBoxAttributes::ReservedB() {
    GuardedEntry(kAttributesTag, 1772, [] { FailBug(kAttributesTag, 1745); });
}

PMReal& PCSCListBoxAttributes::GetTitleStripExtraHeight(PMReal& oValue) {
    // Kept outside mLayout, so ReadWrite neither writes nor reads it.
    oValue = mTitleStripExtraHeight;
    return oValue;
}

void PCSCListBoxAttributes::SetTitleStripExtraHeight(const PMReal& iValue) {
    mTitleStripExtraHeight = iValue;
}

uint16 PCSCListBoxAttributes::HasVariableRowHeights() {
    return mLayout.options.variableRowHeights;
}

void PCSCListBoxAttributes::SetVariableRowHeights(uint16 iVariable) {
    mLayout.options.variableRowHeights = iVariable;
}

void PCSCListBoxAttributes::SetHorizontalScrollBarIndent(uint32 iIndent) {
    mLayout.options.horizontalScrollBarIndent = iIndent;
}

void PCSCListBoxAttributes::SetMultipleSelection(uint16 iMultiple) {
    mLayout.options.multipleSelection = iMultiple;
}

void PCSCListBoxAttributes::SetMaxSelectionCount(int32 iCount) {
    mLayout.options.maxSelectionCount = iCount;
}

void PCSCListBoxAttributes::SetHasScrollBar(uint16 iHasScrollBar) {
    mLayout.options.scrollBar = iHasScrollBar;
}

// Helpers.

void PCSCListBoxAttributes::PrepareChange() {
    // PreDirty records a refusal as the global error, and SCThrowGlobalError throws it, so the
    // write that follows in the caller never happens.
    PreDirty(mBossP, this, ImplementationID{0}, kTrue);
    SCThrowGlobalError();
}

SCListBoxLayout::BeforeChange PCSCListBoxAttributes::Prepare() {
    // The callback captures this, so it is only for use during the call it is passed to.
    return [this] { PrepareChange(); };
}

void PCSCListBoxAttributes::Notify() {
    // SetChanged runs under its own guard, so a refusal there is only left pending; the throw
    // carries it into the caller's guard.
    SetChanged(kTrue);
    SCThrowGlobalError();
}

void PCSCListBoxAttributes::ChangeOption(uint16& ioOption, uint16 iValue, SourceLine iLine) {
    GuardedEntry(kAttributesTag, iLine, [&] {
        // An equal value returns without announcing anything to the host.
        if (ioOption == iValue)
            return;
        PrepareChange();
        ioOption = iValue;
    });
}

void PCSCListBoxAttributes::ChangeHeight(PMReal& ioHeight, PMReal iHeight) {
    // A change smaller than kCoordinateTolerance, or a NaN, returns without announcing.
    if (!(std::abs(iHeight - ioHeight) >= kCoordinateTolerance))
        return;
    PreDirty(mBossP, this, ImplementationID{0}, kTrue);
    // Not guarded: a refusal stays pending for the caller.
    if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess)
        ioHeight = iHeight;
}

template <class Answer, class Read>
Answer PCSCListBoxAttributes::ReadColumn(uint64 iColumnID, SourceLine iLine, Answer iMissing, Read&& iRead) {
    // Starting from iMissing means a missing column or a thrown error both answer iMissing.
    Answer answer = iMissing;
    GuardedEntry(kAttributesTag, iLine, [&] {
        if (const SCListBoxColumn* columnP = mLayout.FindColumn(iColumnID))
            answer = iRead(*columnP);
    });
    return answer;
}

template <class Value>
uint16 PCSCListBoxAttributes::ChangeColumn(uint64 iColumnID, Value SCListBoxColumn::*iField,
                                           const Value& iValue, SourceLine iLine,
                                           Notification iNotification) {
    uint16 changed = kFalse;
    GuardedEntry(kAttributesTag, iLine, [&] {
        if (!mLayout.SetColumnValue(iColumnID, iField, iValue, Prepare()))
            return;
        // Written: a failure from here on still answers that it changed.
        changed = kTrue;
        // Only kChanged marks the layout changed.
        if (iNotification == Notification::kChanged)
            Notify();
    });
    return changed;
}

InterfacePtr<IControlView> PCSCListBoxAttributes::QueryTitleStrip() {
    // The title strip's UID comes from the rows view's services on this boss and stays kInvalidUID
    // when they are absent. It is instantiated from the boss's database, and a missing database
    // gives a null strip, which the header services check then reports.
    const InterfacePtr<IControlView> rowsView(mBossP);
    SCListBoxContentViewServices* rowsViewP = ListBoxContentViewOf(rowsView.get());
    UID titleStripUID = kInvalidUID;
    if (rowsViewP)
        rowsViewP->GetTitleStripUID(&titleStripUID);
    const IDataBase* dataBaseP = GetDataBase(mBossP);
    InterfacePtr<IControlView> titleStrip(dataBaseP ? static_cast<IControlView*>(dataBaseP->Instantiate(
                                                          titleStripUID, IControlView::kDefaultIID))
                                                    : nullptr);
    if (!ListBoxHeaderViewOf(titleStrip.get()))
        FailBug(kAttributesTag, 960);
    return titleStrip;
}
