#pragma once

#include "sdk/widgets/DVHostedWidgetView.h"

// The host's base of control views: the view of a single control such as a button or a list.
class HOST_API DVControlView : public DVHostedWidgetView {
public:
    explicit DVControlView(IPMUnknown* boss) : DVHostedWidgetView(boss) {}
};
