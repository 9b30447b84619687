#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ITracker.h"

// The host's base of trackers.
class HOST_API CTracker : public HostImplementation<ITracker> {
public:
    explicit CTracker(IPMUnknown* boss) : HostImplementation(boss) {}
};
