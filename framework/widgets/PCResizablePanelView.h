#pragma once

#include "sdk/widgets/PalettePanelView.h"

// The view of a palette panel whose size the user may change only between a stored minimum and maximum.
class PCResizablePanelView : public PalettePanelView {
public:
    explicit PCResizablePanelView(IPMUnknown* iBossP) : PalettePanelView(iBossP) {}
};
