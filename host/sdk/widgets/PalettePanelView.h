#pragma once

#include "sdk/widgets/DVHostedWidgetView.h"

// The host's base of the view of a palette panel.
class HOST_API PalettePanelView : public DVHostedWidgetView {
public:
    explicit PalettePanelView(IPMUnknown* boss) : DVHostedWidgetView(boss) {}

    // The size the panel takes when the user drags it to the wanted size (x the width, y the height); the
    // host's base allows any.
    virtual PMPoint ConstrainDimensions(const PMPoint& wanted) const { return wanted; }
};
