#pragma once

#include "sdk/widgets/PalettePanelView.h"

// The view of a palette panel whose size the user may change only between a stored minimum and maximum.
// A limit of 0 is none.
class PCResizablePanelView : public PalettePanelView {
public:
    explicit PCResizablePanelView(IPMUnknown* iBossP) : PalettePanelView(iBossP) {}

    PMPoint ConstrainDimensions(const PMPoint& iWanted) const override;
    // After the host's data, the limits as four reals: min width, min height, max width, max height. A read
    // that fails takes none of them and leaves its error pending.
    void ReadWrite(IPMStream* iStreamP, ImplementationID iImplementationID) override;

private:
    PMReal mMaxHeight = 0.0;
    PMReal mMaxWidth = 0.0;
    PMReal mMinHeight = 0.0;
    PMReal mMinWidth = 0.0;
};
