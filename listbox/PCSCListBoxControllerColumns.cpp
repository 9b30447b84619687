// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxController.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/WidgetHelpers.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/views/ListBoxTitleButtons.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/ModifierKeys.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr SourceLine kPanoramaLine = 212;

// The title buttons of one direction, one per sort key.
constexpr std::size_t kSortKeyCount = 5;

uint16 AsFlag(bool16 iFlag) {
    // Any nonzero bool16 becomes 1, so it compares equal with the attributes' 0/1 flags; for
    // example, 2 gives 1.
    return iFlag != 0 ? 1 : 0;
}

// Moves the frame's top and bottom edges down by the distances.
void MoveFrameEdges(IControlView* iViewP, PMReal iTopDistance, PMReal iBottomDistance) {
    // A positive distance moves an edge down; a change of 4 on the top alone makes the view 4
    // shorter, and on the bottom alone 4 taller.
    PMRect frame = iViewP->GetFrame();
    frame.Top(frame.Top() + iTopDistance);
    frame.Bottom(frame.Bottom() + iBottomDistance);
    iViewP->SetFrame(frame, /*invalidate=*/kTrue);
}

// The title strip's panorama; null before the rows view links the two.
PCSCListBoxPanorama* LinkedPanoramaOf(IPanorama* iPanoramaP) {
    const PCSCListBoxPanorama* listBoxPanoramaP = ListBoxPanoramaOf(iPanoramaP);
    return listBoxPanoramaP ? listBoxPanoramaP->GetLinkedPanorama() : nullptr;
}

} // namespace

// Adding, removing, hiding and showing.

bool16 PCSCListBoxController::AddColumn(uint64 iColumnID, const PMString& iTitle, bool16 iVisible,
                                        PMReal iWidth, PMReal iMinWidth, uint16 iAlignment) {
    bool16 added = kFalse;
    GuardedEntry(kControllerTag, 1393, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(1379);
        // A hidden column changes nothing on screen, so only a visible one triggers the refresh
        // below.
        added = attributes->AddColumn(iColumnID, iTitle, iVisible, iWidth, iMinWidth, iAlignment) != 0
                    ? kTrue
                    : kFalse;
        // This throws a host error that the attributes call left behind, before any refresh acts
        // on a half-done change.
        SCThrowGlobalError();
        if (iVisible != 0)
            RefreshColumns(TotalWidth::kChanged);
    });
    return added;
}

bool16 PCSCListBoxController::RemoveColumn(uint64 iColumnID) {
    bool16 removed = kFalse;
    GuardedEntry(kControllerTag, 1432, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(1411);
        uint16 wasRemoved = 0;
        uint16 wasVisible = 0;
        uint16 wasSortKey = 0;
        attributes->RemoveColumn(iColumnID, &wasRemoved, &wasVisible, &wasSortKey);
        removed = wasRemoved != 0 ? kTrue : kFalse;
        SCThrowGlobalError();
        // This runs whether or not anything was removed; with neither flag set, ShowColumnGone
        // does nothing.
        ShowColumnGone(wasVisible != 0, wasSortKey != 0);
    });
    return removed;
}

bool16 PCSCListBoxController::HideColumn(uint64 iColumnID) {
    bool16 wasShown = kFalse;
    GuardedEntry(kControllerTag, 1804, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(1783);
        uint16 wasVisible = 0;
        uint16 wasSortKey = 0;
        attributes->HideColumn(iColumnID, &wasVisible, &wasSortKey);
        wasShown = wasVisible != 0 ? kTrue : kFalse;
        SCThrowGlobalError();
        ShowColumnGone(wasVisible != 0, wasSortKey != 0);
        // Hiding a visible column narrowed the total width, so the title strip is put back at the
        // rows' horizontal offset.
        if (wasVisible != 0)
            SyncHeaderScroll();
    });
    return wasShown;
}

void PCSCListBoxController::ShowColumnGone(bool iWasVisible, bool iWasSortKey) {
    if (!iWasVisible) {
        // A hidden column's key sorted the rows too, and the keys behind it moved up.
        if (iWasSortKey)
            ShowNewSortKeys();
        return;
    }
    // A visible sort key that went away changes the order, so the rows are placed again before the
    // columns are redrawn.
    if (iWasSortKey)
        ResortChangedRows();
    RefreshColumns(TotalWidth::kChanged);
}

void PCSCListBoxController::ShowColumn(uint64 iColumnID, uint64 iBeforeColumnID) {
    GuardedEntry(kControllerTag, 2507, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2495);
        const bool shown = attributes->ShowColumn(iColumnID, iBeforeColumnID) != 0;
        SCThrowGlobalError();
        if (shown)
            RefreshColumns(TotalWidth::kChanged);
    });
}

// Places, widths and titles.

void PCSCListBoxController::MoveColumn(uint64 iColumnID, uint64 iBeforeColumnID) {
    GuardedEntry(kControllerTag, 2043, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2012);
        const std::vector<uint64> columnIDs = VisibleColumnIDs(attributes.get());
        SCThrowGlobalError();
        // Only a column in view has a place to leave: any other would take a place and leave a gap.
        if (std::find(columnIDs.begin(), columnIDs.end(), iColumnID) == columnIDs.end())
            return;
        // Positions are given again from 1 in the visible order, skipping the moved column. The
        // target takes its place just before iBeforeColumnID. Example: A, B, C, D with D before B
        // gives A=1, D=2, B=3, C=4.
        int32 position = 1;
        int32 target = 0;
        for (const uint64 columnID : columnIDs) {
            if (columnID == iColumnID)
                continue;
            if (columnID == iBeforeColumnID)
                target = position++;
            attributes->SetColumnPosition(columnID, position++);
            SCThrowGlobalError();
        }
        // With no target (iBeforeColumnID not among the visible columns), the moved column takes
        // the position after the last one.
        attributes->SetColumnPosition(iColumnID, target > 0 ? target : position);
        SCThrowGlobalError();
        // Moving changes the order but not the sum of the widths, so the scroll range is left
        // alone.
        RefreshColumns(TotalWidth::kUnchanged);
    });
}

void PCSCListBoxController::SetColumnWidth(uint64 iColumnID, PMReal iWidth, int16 iScaled) {
    GuardedEntry(kControllerTag, 2332, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2309);
        PMReal minWidth = 0.0;
        attributes->GetColumnMinWidth(minWidth, iColumnID, iScaled);
        SCThrowGlobalError();
        // A minimum of 0 is no minimum: the column narrows to 0, never below.
        const PMReal width = minWidth - kCoordinateTolerance > iWidth ? minWidth : iWidth;
        const bool changed = attributes->SetColumnWidth(iColumnID, width, iScaled) != 0;
        SCThrowGlobalError();
        if (!changed)
            return;
        RefreshColumns(TotalWidth::kChanged);
        // A width change can move the rows' horizontal scroll offset, so the title strip follows
        // it.
        SyncHeaderScroll();
    });
}

void PCSCListBoxController::SetColumnTitle(uint64 iColumnID, const PMString& iTitle) {
    GuardedEntry(kControllerTag, 2358, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2348);
        const bool changed = attributes->SetColumnTitle(iColumnID, iTitle) != 0;
        SCThrowGlobalError();
        if (changed)
            InvalidateHeader();
    });
}

// The enlarged scale.

void PCSCListBoxController::SetEnlargedRows(bool16 iEnlarged) {
    GuardedEntry(kControllerTag, 2384, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2371);
        // An unchanged scale returns at once, so nothing is invalidated.
        if (attributes->IsEnlargedRows() == AsFlag(iEnlarged))
            return;
        attributes->SetEnlargedRows(AsFlag(iEnlarged));
        // The row height changes with the scale, so every row is invalidated and RefreshView
        // updates the geometry and the scroll range.
        RequireRowsView(kRowsViewRefreshLine).view->Invalidate(nullptr);
        RefreshView();
    });
}

PMReal PCSCListBoxController::SetEnlargedTitles(bool16 iEnlarged) {
    // This returns how much taller the titles became: 0 when nothing changed, and negative when
    // they shrink.
    PMReal change = 0.0;
    GuardedEntry(kControllerTag, 2450, [&] {
        const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(2401);
        if (attributes->IsEnlargedTitles() == AsFlag(iEnlarged))
            return;
        PMReal before = 0.0;
        PMReal after = 0.0;
        attributes->GetTitleHeight(before, /*iScaled=*/1);
        attributes->SetEnlargedTitles(AsFlag(iEnlarged));
        attributes->GetTitleHeight(after, /*iScaled=*/1);
        // Both heights are read scaled, so the change is measured in the same units as the frames
        // moved below.
        change = after - before;

        // The title strip grows at its bottom edge; the rows and their scroll bar give up the same height.
        const RowsView rowsView = RequireRowsView(2419);
        // The rows view and its scroll bar lose their top by the change; a negative change gives
        // height back to them.
        MoveFrameEdges(rowsView.view.get(), change, 0.0);
        if (const InterfacePtr<IControlView> scrollBar(rowsView.services->GetScrollBarView()); scrollBar)
            MoveFrameEdges(scrollBar.get(), change, 0.0);
        const InterfacePtr<IPanorama> panorama(this);
        if (!panorama)
            FailBug(kControllerTag, 2436);
        PCSCListBoxPanorama* titleStripPanoramaP = LinkedPanoramaOf(panorama.get());
        // Without a linked title strip there is nothing more to grow, but the change is still
        // returned.
        if (!titleStripPanoramaP)
            return;
        const InterfacePtr<IControlView> titleStrip(titleStripPanoramaP);
        if (!titleStrip)
            FailBug(kControllerTag, 2442);
        // The title strip grows at its bottom edge by the height that the rows gave up at their
        // top.
        MoveFrameEdges(titleStrip.get(), 0.0, change);
    });
    return change;
}

// What the screen needs after a change of the columns.

void PCSCListBoxController::RefreshColumns(TotalWidth iTotalWidth) {
    // Every change of the columns can move any cell, so the whole rows view and the header are
    // invalidated, and the application is told.
    RequireRowsView(kRowsViewRefreshLine).view->Invalidate(nullptr);
    InvalidateHeader();
    NotifyAppOfViewChange();
    // RefreshView runs only when the total width changed, because the scroll range follows that
    // width.
    if (iTotalWidth == TotalWidth::kChanged)
        RefreshView();
}

void PCSCListBoxController::SyncHeaderScroll() {
    const InterfacePtr<IPanorama> panorama(this);
    if (!panorama)
        FailBug(kControllerTag, kPanoramaLine);
    if (PCSCListBoxPanorama* titleStripPanoramaP = LinkedPanoramaOf(panorama.get()))
        titleStripPanoramaP->ScrollTo_neg(PMPoint(panorama->GetScrollOffset_neg().X(), 0.0), 1, nullptr);
}

// The title buttons.

void PCSCListBoxController::AttachTitleButtonObserver(IObserver* iObserverP) {
    if (!iObserverP)
        return;
    GuardedEntry(kControllerTag, 3964, [&] {
        // Only the title button style has these buttons, so with any other style nothing is
        // attached.
        if (RequireAttributes(3876)->GetTitleStyle() != kTitleButtonStyle)
            return;
        for (const WidgetID button : kTitleButtonWidgetIDs)
            AttachToWidget(iObserverP, button, kIconButtonProtocol);
    });
}

void PCSCListBoxController::DetachTitleButtonObserver(IObserver* iObserverP) {
    if (!iObserverP)
        return;
    GuardedEntry(kControllerTag, 4075, [&] {
        if (RequireAttributes(3987)->GetTitleStyle() != kTitleButtonStyle)
            return;
        for (const WidgetID button : kTitleButtonWidgetIDs)
            DetachFromWidget(iObserverP, button, kIconButtonProtocol);
    });
}

bool PCSCListBoxController::HandleTitleButtonMessage(const ChangeID& iChange, IControlView* iSenderP) {
    // Anything but a click from a sender is ignored and left to the client.
    if (!iSenderP || iChange != kIconButtonClickedMessage)
        return false;
    GuardedEntry(kControllerTag, 4118, [&] {
        const std::optional<TitleButtonColumn> button = FindTitleButtonColumn(iSenderP->GetWidgetID());
        // Another icon button of the client's panel: its clicks are not the list box's.
        if (!button)
            return;
        // Shift-click removes the column's sort key and hides the button. A plain click flips the
        // sort direction.
        if (IsShiftKeyPressed() != 0) {
            RemoveSortColumn(button->columnID);
            iSenderP->Hide();
        } else {
            ToggleSortDirection(button->columnID);
        }
    });
    // The client goes on with its own handling of the change.
    return false;
}

std::optional<PCSCListBoxController::TitleButtonColumn>
PCSCListBoxController::FindTitleButtonColumn(WidgetID iWidgetID) const {
    const auto found = std::find(kTitleButtonWidgetIDs.begin(), kTitleButtonWidgetIDs.end(), iWidgetID);
    if (found == kTitleButtonWidgetIDs.end())
        return std::nullopt;
    // The first kSortKeyCount buttons are ascending and the next ones descending. The priority is
    // the index within its half plus 1; for example, index 7 is descending with priority 3.
    const auto index = static_cast<std::size_t>(found - kTitleButtonWidgetIDs.begin());
    TitleButtonColumn button;
    button.ascending = index < kSortKeyCount ? 1 : 0;
    button.priority = static_cast<int16>(index % kSortKeyCount + 1);

    const InterfacePtr<ISCListBoxAttributes> attributes = RequireAttributes(4214);
    std::vector<uint64> columnIDs;
    // All the column IDs are asked for (iAll 1), so a sort key held by a hidden column is found
    // too.
    attributes->GetHiddenColumnIDs(/*iAll=*/1, &columnIDs);
    SCThrowGlobalError();
    const auto holder = std::find_if(columnIDs.begin(), columnIDs.end(), [&](uint64 iColumnID) {
        return attributes->GetColumnSortPriority(iColumnID) == button.priority &&
               AsFlag(attributes->IsColumnSortAscending(iColumnID)) == button.ascending;
    });
    // The first column whose priority and direction both match holds the button; with none,
    // columnID stays kInvalidColumnID.
    if (holder != columnIDs.end())
        button.columnID = *holder;
    return button;
}

// Kept in their places of the interface; nothing calls them.

int32 PCSCListBoxController::ReservedA() {
    // Any call is reported as a bug inside the guard, and -1 is returned.
    GuardedEntry(kControllerTag, 1994, [&] { FailBug(kControllerTag, 1973); });
    return -1;
}

int32 PCSCListBoxController::ReservedB() {
    // Any call is reported as a bug inside the guard, and -1 is returned.
    GuardedEntry(kControllerTag, 1924, [&] { FailBug(kControllerTag, 1911); });
    return -1;
}
