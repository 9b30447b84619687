// The bare numbers that go with '*LCP' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxCursorProvider.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/views/ListBoxViewGeometry.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanorama.h"

#include <cmath>

namespace {

constexpr FileTag kCursorProviderTag = MakeFileTag("*LCP");
constexpr uint32 kResizeColumnCursor = 278;
// Half the width of a column edge's resize zone. Kept on purpose as the list box always showed it:
// narrower than the edge zone in which a press starts a resize (the attributes' GetColumnAtPosition), so
// the cursor may change only after the mouse is already able to resize.
constexpr PMReal kResizeZoneHalfWidth = 2.0;

} // namespace

CursorSpec PCSCListBoxCursorProvider::ChooseCursor(const PMPoint& iScreenPoint) {
    CursorSpec cursor;
    GuardedEntry(kCursorProviderTag, 113, [&] {
        const InterfacePtr<IControlView> view(this);
        if (!view)
            FailBug(kCursorProviderTag, 59);
        const PMPoint point = ScreenToViewContent(iScreenPoint, view.get());
        const InterfacePtr<IPanorama> panorama(this);
        PCSCListBoxPanorama* panoramaP = ListBoxPanoramaOf(panorama.get());
        if (!panoramaP)
            SCAbortSilently();
        PCSCListBoxPanorama* linkedP = panoramaP->GetLinkedPanorama();
        if (!linkedP)
            return;
        const InterfacePtr<ISCListBoxAttributes> attributes(static_cast<IPanorama*>(linkedP));
        if (!attributes)
            SCAbortSilently();
        LayVisibleColumnEdges(attributes.get(), /*iRowLeft=*/0.0, mColumnIDs, mEdges);
        PMRect zone = view->GetFrame();
        zone.MoveTo(0.0, 0.0);
        for (int32 column = 0; column < mEdges.Count(); ++column) {
            PMReal minWidth = 0.0;
            attributes->GetColumnMinWidth(minWidth, mEdges.ColumnID(column), /*iScaled=*/1);
            SCThrowGlobalError();
            const bool resizable = std::abs(minWidth) > kCoordinateTolerance;
            if (!resizable)
                continue;
            // Centred on the column's right edge.
            const PMReal rightEdge = mEdges.CellSpan(column).right;
            zone.Left(rightEdge - kResizeZoneHalfWidth);
            zone.Right(rightEdge + kResizeZoneHalfWidth);
            if (zone.PointIn(point)) {
                cursor.cursorID = kResizeColumnCursor;
                return;
            }
            // The zones further right start further right still.
            if (zone.Left() > point.X() + kCoordinateTolerance)
                return;
        }
    });
    return cursor;
}
