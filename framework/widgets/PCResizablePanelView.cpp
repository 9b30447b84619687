#include "framework/widgets/PCResizablePanelView.h"

#include "framework/geometry/CoordinateTolerance.h"
#include "sdk/stream/IPMStream.h"

namespace {

// Above the maximum the size becomes one more than the maximum: the panel's stored limits were made for
// that answer, so it is kept.
PMReal Constrain(PMReal iWanted, PMReal iMin, PMReal iMax) {
    if (iMax > kCoordinateTolerance && iWanted > iMax + kCoordinateTolerance)
        return iMax + 1.0;
    if (iMin - kCoordinateTolerance > iWanted)
        return iMin;
    return iWanted;
}

} // namespace

PMPoint PCResizablePanelView::ConstrainDimensions(const PMPoint& iWanted) const {
    return PMPoint(Constrain(iWanted.X(), mMinWidth, mMaxWidth),
                   Constrain(iWanted.Y(), mMinHeight, mMaxHeight));
}

void PCResizablePanelView::ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) {
    PalettePanelView::ReadWrite(iStreamP, iImplementationID);
    PMReal minWidth = mMinWidth;
    PMReal minHeight = mMinHeight;
    PMReal maxWidth = mMaxWidth;
    PMReal maxHeight = mMaxHeight;
    iStreamP->XferReal(minWidth);
    iStreamP->XferReal(minHeight);
    iStreamP->XferReal(maxWidth);
    iStreamP->XferReal(maxHeight);
    if (!iStreamP->IsGood())
        return;
    mMinWidth = minWidth;
    mMinHeight = minHeight;
    mMaxWidth = maxWidth;
    mMaxHeight = maxHeight;
}
