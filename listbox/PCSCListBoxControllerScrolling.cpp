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
        const int32 count = mModel.CountRows();
        if (iListBoxRow >= count)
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
        const PMReal height = rowTops.Top(iListBoxRow + 1) - rowTops.Top(iListBoxRow);
        const PMReal top = rowTops.Top(iListBoxRow) - iOffset;
        PMReal range = bounds.Height() - visible.Height();
        if (range < -kCoordinateTolerance)
            range = 0.0;

        if (iOtherRow != -1) {
            // The row goes where the other row's top stands when the list is scrolled to its start.
            const int32 otherRow = iOtherRow >= count ? std::max(count - 1, 0) : std::max(iOtherRow, 0);
            PMReal place = rowTops.Top(otherRow);
            if (place >= visible.Height() - kCoordinateTolerance)
                place = visible.Height() - 1.0;
            if (place < -kCoordinateTolerance)
                place = 0.0;
            PMReal target = top - place;
            if (target > range + kCoordinateTolerance)
                target = range;
            else if (target < -kCoordinateTolerance)
                target = 0.0;
            if (bounds.Height() > visible.Height() + kCoordinateTolerance)
                panorama->ScrollTo_neg(PMPoint(panorama->GetScrollOffset_neg().X(), -target), 1, nullptr);
            else
                ScrollPanoramaTo(panorama.get(), PMPoint(GetPanoramaScrollOffset(panorama.get()).X(), 0.0), 1,
                                 nullptr);
            SCThrowGlobalError();
            return;
        }

        // The least movement: a row above the view comes to its top edge, one below to its bottom edge.
        PMReal distance = 0.0;
        if (visible.Top() - kCoordinateTolerance > top)
            distance = top - visible.Top();
        else if (top + height > visible.Bottom() + kCoordinateTolerance)
            distance = top + height - visible.Bottom();
        if (SameCoordinate(distance, 0.0))
            return;
        if (height > visible.Height() + kCoordinateTolerance) {
            // A row taller than the view shows from its top.
            panorama->ScrollViewEdgeTo(EdgeSpec{kEdgeLeft, kEdgeTop}, PMPoint(0.0, top), 1);
        } else {
            const bool hadKeyFocus = keyFocus->GetKeyFocusHolder() == handler.get();
            panorama->ScrollBy(PMPoint(0.0, distance), 1, nullptr);
            if (hadKeyFocus)
                keyFocus->HandKeyFocusTo(handler.get(), kTrue);
        }
        SCThrowGlobalError();
    });
}
