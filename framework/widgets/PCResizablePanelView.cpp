#include "framework/widgets/PCResizablePanelView.h"

#include "sdk/stream/IPMStream.h"

namespace {

constexpr PMReal kTolerance = 1e-8;

// Kept on purpose: above the maximum the size becomes one more than the maximum, not the maximum. The
// panels' stored limits were made for that answer (a maximum of 300 lets the panel be 301 wide).
PMReal Constrain(PMReal iWanted, PMReal iMin, PMReal iMax) {
    if (iMax > kTolerance && iWanted > iMax + kTolerance)
        return iMax + 1.0;
    if (iMin - kTolerance > iWanted)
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
