#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IEventHandler.h"

// The host's base of event handlers.
class HOST_API CEventHandler : public HostImplementation<IEventHandler> {
public:
    explicit CEventHandler(IPMUnknown* boss) : HostImplementation(boss) {}
};
