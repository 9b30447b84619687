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

int32 RowAtClampedY(ISCListBoxController* iControllerP, const PMRect& iVisible, PMReal iY) {
    PMReal y = iY;
    if (y < iVisible.Top() - kCoordinateTolerance)
        y = iVisible.Top();
    else if (y >= iVisible.Bottom() - kCoordinateTolerance)
        y = iVisible.Bottom() - 1.0;
    // The row whose band [top - 1e-8, bottom - 1e-8) holds y.
    const int32 row = iControllerP->FindFirstRowEndingBelow(y);
    return row < iControllerP->CountRows() ? row : -1;
}

PMReal ShownRowTop(ISCListBoxController* iControllerP, int32 iListBoxRow) {
    if (iControllerP == nullptr)
        SCArgCheckFailed(kContentViewFileTag, 60, "iControllerP != nullptr");
    if (iListBoxRow < 0 || iListBoxRow >= iControllerP->CountRows())
        SCArgCheckFailed(kContentViewFileTag, 61, "iRow < iControllerP->CountRows()");
    PMReal top = 0.0;
    return iControllerP->GetRowTop(top, iListBoxRow);
}

bool ClipToColumn(uint64 iColumnID, ISCListBoxAttributes* iAttributesP, PMRect* ioRect) {
    if (ioRect == nullptr)
        SCCheckFailed(kContentViewFileTag, 127, "ioRect != nullptr");
    std::vector<uint64> columns;
    iAttributesP->GetVisibleColumnIDs(&columns);
    bool found = false;
    PMReal left = ioRect->Left();
    PMReal right = left;
    for (size_t k = 0; k < columns.size() && !found; ++k) {
        if (k > 0)
            left = right + 1.0;
        PMReal width = 0.0;
        right = left + iAttributesP->GetColumnWidth(width, columns[k], /*scaled=*/1);
        found = columns[k] == iColumnID;
    }
    if (!columns.empty()) {
        ioRect->Left(left);
        ioRect->Right(right);
    }
    ioRect->Round();
    return found;
}
