#pragma once

#include "sdk/widgets/DVControlView.h"

// The icon button's view: draws the icon of the button's state and keeps the button's text and mode.
class PCSCIconButtonControlView : public DVControlView {
public:
    explicit PCSCIconButtonControlView(IPMUnknown* iBossP) : DVControlView(iBossP) {}
};
