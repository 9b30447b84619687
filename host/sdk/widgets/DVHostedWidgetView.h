#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"

class IPMStream;

// The host's base of every widget view. Views that store data of their own override ReadWrite and call
// the base's first, so that the host's part of the widget data comes first in the stream.
class HOST_API DVHostedWidgetView : public HostImplementation<IControlView> {
public:
    explicit DVHostedWidgetView(IPMUnknown* boss) : HostImplementation(boss) {}

    // The host keeps no widget data of its own in this stand-in.
    virtual void ReadWrite(IPMStream*, ImplementationID) {}
};
