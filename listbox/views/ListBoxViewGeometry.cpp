// The bare numbers that go with '*LCV' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/ListBoxViewGeometry.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/widgets/PanoramaOffsets.h"
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IViewUtils.h"

#include <vector>

// Example: a frame at (10, 20) sized 200 by 100 with a scroll offset of (0, 50) gives (0,
// 50)–(200, 150); the panorama is looked up only to read that offset.
PMRect VisibleContentArea(const IControlView* iViewP) {
    InterfacePtr<IPanorama> panorama(iViewP, IPanorama::kDefaultIID);
    if (!panorama)
        SCAbortSilently();
    PMRect visible = iViewP->GetFrame();
    visible.MoveTo(0.0, 0.0);
    const PMPoint offset = GetPanoramaScrollOffset(panorama.get());
    visible.MoveRel(offset.X(), offset.Y());
    return visible;
}

PMPoint ScreenToViewContent(const PMPoint& iScreenPoint, const IControlView* iViewP) {
    const InterfacePtr<IViewUtils> viewUtils = UtilsBoss::Query<IViewUtils>();
    return viewUtils ? viewUtils->ScreenToContent(iScreenPoint, iViewP) : iScreenPoint;
}

// Example with the visible area from 50 to 150: y 30 becomes 50, y 150 or 170 becomes 149, and y
// 90 is kept; a y within the tolerance under the bottom already counts as past it.
int32 RowAtClampedY(ISCListBoxController* iControllerP, const PMRect& iVisible, PMReal iY) {
    PMReal y = iY;
    if (y < iVisible.Top() - kCoordinateTolerance)
        y = iVisible.Top();
    else if (y >= iVisible.Bottom() - kCoordinateTolerance)
        y = iVisible.Bottom() - 1.0;
    // The row whose band [top - 1e-8, bottom - 1e-8) holds y.
    const int32 row = iControllerP->FindFirstRowEndingBelow(y);
    // An index at or beyond the row count means no row holds y, so the answer is -1.
    return row < iControllerP->CountRows() ? row : -1;
}

PMReal ShownRowTop(ISCListBoxController* iControllerP, int32 iListBoxRow) {
    if (iControllerP == nullptr)
        SCArgCheckFailed(kContentViewFileTag, 60, "iControllerP != nullptr");
    // Shown rows run from 0 to CountRows() - 1; a negative row fails the same check.
    if (iListBoxRow < 0 || iListBoxRow >= iControllerP->CountRows())
        SCArgCheckFailed(kContentViewFileTag, 61, "iRow < iControllerP->CountRows()");
    PMReal top = 0.0;
    return iControllerP->GetRowTop(top, iListBoxRow);
}

void LayVisibleColumnEdges(ISCListBoxAttributes* iAttributesP, PMReal iRowLeft,
                           std::vector<uint64>& ioColumnIDs, SCListBoxColumnEdges& ioEdges) {
    // The ids are cleared first because the row painter reuses the vector from row to row; each
    // visible column is then appended in order with its scaled width.
    ioColumnIDs.clear();
    iAttributesP->GetVisibleColumnIDs(&ioColumnIDs);
    ioEdges.Restart(iRowLeft);
    for (const uint64 columnID : ioColumnIDs) {
        PMReal width = 0.0;
        ioEdges.Append(columnID, iAttributesP->GetColumnWidth(width, columnID, /*iScaled=*/1));
    }
}

SCListBoxColumnEdges VisibleColumnEdges(ISCListBoxAttributes* iAttributesP, PMReal iRowLeft) {
    std::vector<uint64> columnIDs;
    SCListBoxColumnEdges edges;
    LayVisibleColumnEdges(iAttributesP, iRowLeft, columnIDs, edges);
    return edges;
}

bool ClipToColumn(uint64 iColumnID, ISCListBoxAttributes* iAttributesP, PMRect* ioRect) {
    if (ioRect == nullptr)
        SCCheckFailed(kContentViewFileTag, 127, "ioRect != nullptr");
    // Example: visible columns 7 and 9 of widths 100 and 50 laid from left 0 give spans 0–100 and
    // 100–150; column 9 narrows the rectangle to 100–150 and answers true, and column 4 also gets
    // 100–150 but answers false.
    const SCListBoxColumnEdges edges = VisibleColumnEdges(iAttributesP, ioRect->Left());
    const int32 column = edges.IndexOf(iColumnID);
    if (edges.Count() > 0) {
        const SCListBoxColumnEdges::Span cell = edges.CellSpan(column >= 0 ? column : edges.Count() - 1);
        ioRect->Left(cell.left);
        ioRect->Right(cell.right);
    }
    ioRect->Round();
    return column >= 0;
}
