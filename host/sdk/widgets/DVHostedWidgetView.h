#pragma once

#include "sdk/widgets/AbstractControlView.h"

class IPMStream;

// The host's base of hosted widget views. Views that store data of their own override ReadWrite and call
// the base's first, so that the host's part of the widget data comes first in the stream.
class HOST_API DVHostedWidgetView : public AbstractControlView {
public:
    explicit DVHostedWidgetView(IPMUnknown* boss) : AbstractControlView(boss) {}

    // The host keeps no widget data of its own in this stand-in.
    virtual void ReadWrite(IPMStream*, ImplementationID) {}

    // A rectangle in the view's window coordinates, in screen coordinates (unchanged for a view in no
    // open window, whose window is at the screen's (0, 0)).
    PMRect WindowToGlobal(const PMRect& windowRect) const;
};
