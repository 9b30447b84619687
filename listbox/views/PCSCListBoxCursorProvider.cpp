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
#include <vector>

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
        std::vector<uint64> columnIDs;
        attributes->GetVisibleColumnIDs(&columnIDs);
        PMRect probe = view->GetFrame();
        probe.MoveTo(0.0, 0.0);
        probe.Left(-kResizeZoneHalfWidth);
        probe.Right(kResizeZoneHalfWidth);
        for (uint64 columnID : columnIDs) {
            PMReal width = 0.0;
            PMReal minWidth = 0.0;
            attributes->GetColumnWidth(width, columnID, 1);
            attributes->GetColumnMinWidth(minWidth, columnID, 1);
            SCThrowGlobalError();
            // Centred on the column's right edge.
            probe.MoveRel(width, 0.0);
            const bool resizable = std::abs(minWidth) > kCoordinateTolerance;
            if (resizable && probe.PointIn(point)) {
                cursor.cursorID = kResizeColumnCursor;
                return;
            }
            if (resizable && probe.Left() > point.X() + kCoordinateTolerance)
                return;
            // The one-unit rule between columns.
            probe.MoveRel(1.0, 0.0);
        }
    });
    return cursor;
}
