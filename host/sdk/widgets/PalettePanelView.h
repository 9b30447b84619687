#pragma once

#include "sdk/widgets/DVHostedWidgetView.h"

// The host's base of the view of a palette panel.
class HOST_API PalettePanelView : public DVHostedWidgetView {
public:
    explicit PalettePanelView(IPMUnknown* boss) : DVHostedWidgetView(boss) {}
};
