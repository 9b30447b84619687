// The bare numbers that go with '*LCT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/PCSCListBoxController.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/model/ControllerTag.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "sdk/session/IApplication.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanorama.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The operations that bring rows into view. Every row top comes from the row geometry, so that scrolling to
// the end of a long list costs what scrolling at its start does.

namespace {

// A last row that reaches no further than this below the visible bottom counts as wholly in view.
constexpr PMReal kLastRowAllowance = 0.01;

// A row to scroll into view: where it stands (its top with the caller's offset taken off) against the rows
// view's visible area and the panorama's bounds, which hold every row.
struct RowToScroll {
    IPanorama* panoramaP;
    PMRect visible;
    PMRect bounds;
    PMReal top;
    PMReal height;
};

// The vertical scroll offset that puts the row where the other row's top stands when the list is scrolled
// to its start, within the scroll range. An other row beyond the rows stands for the last; a place below
// the view is taken 1.0 above its bottom.
PMReal OffsetPlacingRowAtOtherRow(const RowToScroll& iRow, const SCListBoxRowTops& iRowTops,
                                  int32 iOtherRow) {
    const int32 count = iRowTops.CountRows();
    const int32 otherRow = iOtherRow >= count ? std::max(count - 1, 0) : std::max(iOtherRow, 0);
    PMReal place = iRowTops.Top(otherRow);
    if (place >= iRow.visible.Height() - kCoordinateTolerance)
        place = iRow.visible.Height() - 1.0;
    if (place < -kCoordinateTolerance)
        place = 0.0;
    PMReal range = iRow.bounds.Height() - iRow.visible.Height();
    if (range < -kCoordinateTolerance)
        range = 0.0;
    const PMReal offset = iRow.top - place;
    if (offset > range + kCoordinateTolerance)
        return range;
    if (offset < -kCoordinateTolerance)
        return 0.0;
    return offset;
}

// Rows that all fit have no place to scroll to: they go back to the top. The horizontal offset stays.
void ScrollRowToPlaceOfOtherRow(const RowToScroll& iRow, const SCListBoxRowTops& iRowTops, int32 iOtherRow) {
    IPanorama* const panoramaP = iRow.panoramaP;
    if (iRow.bounds.Height() > iRow.visible.Height() + kCoordinateTolerance) {
        const PMReal offset = OffsetPlacingRowAtOtherRow(iRow, iRowTops, iOtherRow);
        panoramaP->ScrollTo_neg(PMPoint(panoramaP->GetScrollOffset_neg().X(), -offset), /*flag=*/1, nullptr);
    } else {
        ScrollPanoramaTo(panoramaP, PMPoint(GetPanoramaScrollOffset(panoramaP).X(), 0.0), /*iFlag=*/1,
                         nullptr);
    }
    SCThrowGlobalError();
}

// The least movement: a row above the view comes to its top edge, one below to its bottom edge; 0.0 for a
// row in view.
PMReal DistanceIntoView(const RowToScroll& iRow) {
    if (iRow.visible.Top() - kCoordinateTolerance > iRow.top)
        return iRow.top - iRow.visible.Top();
    if (iRow.top + iRow.height > iRow.visible.Bottom() + kCoordinateTolerance)
        return iRow.top + iRow.height - iRow.visible.Bottom();
    return 0.0;
}

// The list box that held the key focus before the scroll holds it after.
void ScrollRowByLeastMovement(const RowToScroll& iRow, IKeyFocus* iKeyFocusP, IEventHandler* iHandlerP) {
    const PMReal distance = DistanceIntoView(iRow);
    if (SameCoordinate(distance, 0.0))
        return;
    if (iRow.height > iRow.visible.Height() + kCoordinateTolerance) {
        // A row taller than the view shows from its top.
        iRow.panoramaP->ScrollViewEdgeTo(EdgeSpec{kEdgeLeft, kEdgeTop}, PMPoint(0.0, iRow.top), /*flag=*/1);
    } else {
        const bool hadKeyFocus = iKeyFocusP->GetKeyFocusHolder() == iHandlerP;
        iRow.panoramaP->ScrollBy(PMPoint(0.0, distance), /*flag=*/1, nullptr);
        if (hadKeyFocus)
            iKeyFocusP->HandKeyFocusTo(iHandlerP, /*flag=*/kTrue);
    }
    SCThrowGlobalError();
}

} // namespace

void PCSCListBoxController::GetVisibleRowRange(bool16 iFlag, int32* oFirst, int32* oLast, PMReal* oOffset) {
    if (oFirst)
        *oFirst = -1;
    if (oLast)
        *oLast = -1;
    if (oOffset)
        *oOffset = 0.0;
    GuardedEntry(kControllerTag, 1765, [&] {
        const int32 count = mModel.CountRows();
        if (count == 0)
            return;
        RequireAttributes(1663);
        const InterfacePtr<IPanorama> panorama(this);
        if (!panorama)
            FailBug(kControllerTag, 1666);
        const PMReal visibleTop = GetPanoramaScrollOffset(panorama.get()).Y();
        const SCListBoxRowTops& rowTops = RowTops();
        // The row under the visible top, and the first that starts at or below it.
        const int32 rowAtTop = rowTops.FirstRowEndingBelow(visibleTop);
        const int32 firstStarting =
            rowAtTop < count && rowTops.Top(rowAtTop) < visibleTop - kCoordinateTolerance ? rowAtTop + 1
                                                                                          : rowAtTop;
        // Wholly in view with the flag, at least partly without.
        const int32 first = iFlag ? firstStarting : rowAtTop;
        if (first >= count)
            return;
        // The visible bottom comes from the rows view, which the last row requires; without it the first row
        // is reported as it starts.
        PMReal viewHeight = 0.0;
        bool knowsBottom = true;
        if (oLast)
            viewHeight = RequireRowsView(1729).view->GetFrame().Height();
        else if (const InterfacePtr<IControlView> view{this})
            viewHeight = view->GetFrame().Height();
        else
            knowsBottom = false;
        if (knowsBottom) {
            const PMReal visibleBottom = visibleTop + viewHeight;
            int32 last = 0;
            if (iFlag) {
                last = rowTops.FirstRowEndingBelow(visibleBottom + kLastRowAllowance) - 1;
            } else {
                const int32 rowAtBottom = rowTops.FirstRowEndingBelow(visibleBottom);
                last = rowAtBottom < count && rowTops.Top(rowAtBottom) < visibleBottom - kCoordinateTolerance
                           ? rowAtBottom
                           : rowAtBottom - 1;
            }
            // A row taller than the view: no row lies wholly in view.
            if (last < first)
                return;
            if (oLast)
                *oLast = last;
        }
        if (oFirst)
            *oFirst = first;
        if (oOffset && firstStarting < count)
            *oOffset = rowTops.Top(firstStarting) - visibleTop;
    });
}

void PCSCListBoxController::ScrollSelectionIntoView() {
    GuardedEntry(kControllerTag, 2116, [&] {
        int32 first = -1;
        int32 last = -1;
        GetVisibleRowRange(kTrue, &first, &last, nullptr);
        SCThrowGlobalError();
        if (first >= 0)
            for (int32 row = first; row <= last; ++row)
                if (IsRowSelected(row) != 0)
                    return;
        std::vector<int32> selectedRows;
        GetSelectedRows(&selectedRows);
        SCThrowGlobalError();
        if (selectedRows.empty())
            return;
        ScrollRowIntoView(selectedRows.front(), -1, 0.0);
        SCThrowGlobalError();
    });
}

void PCSCListBoxController::ScrollContentRowIntoView(const SCListBoxContentRow& iContentRow, int32 iOtherRow,
                                                     PMReal iOffset) {
    GuardedEntry(kControllerTag, 2139, [&] {
        const int32 row = mModel.FindLast(iContentRow);
        if (row >= 0)
            ScrollRowIntoView(row, iOtherRow, iOffset);
    });
}

void PCSCListBoxController::ScrollRowIntoView(int32 iListBoxRow, int32 iOtherRow, PMReal iOffset) {
    GuardedEntry(kControllerTag, 2292, [&] {
        if (iListBoxRow < 0)
            SCArgCheckFailed(kControllerTag, 2155, "iListBoxRow >= 0");
        if (iListBoxRow >= mModel.CountRows())
            SCArgCheckFailed(kControllerTag, 2159, "iListBoxRow < rowsN");
        const RowsView rowsView = RequireRowsView(2162);
        const InterfacePtr<IPanorama> panorama(this);
        if (!panorama)
            FailBug(kControllerTag, 2165);
        const InterfacePtr<IEventHandler> handler(this);
        if (!handler)
            FailBug(kControllerTag, 2168);
        RequireAttributes(2171);
        const InterfacePtr<IApplication> application(QueryApplication());
        if (!application)
            FailBug(kControllerTag, 2174);
        const InterfacePtr<IKeyFocus> keyFocus(application.get());
        if (!keyFocus)
            FailBug(kControllerTag, 2177);

        const PMRect visible = VisibleContentArea(rowsView.view.get());
        const PMRect bounds = panorama->GetBounds();
        const SCListBoxRowTops& rowTops = RowTops();
        const RowToScroll row{panorama.get(), visible, bounds, rowTops.Top(iListBoxRow) - iOffset,
                              rowTops.Top(iListBoxRow + 1) - rowTops.Top(iListBoxRow)};
        if (iOtherRow != -1)
            ScrollRowToPlaceOfOtherRow(row, rowTops, iOtherRow);
        else
            ScrollRowByLeastMovement(row, keyFocus.get(), handler.get());
    });
}
