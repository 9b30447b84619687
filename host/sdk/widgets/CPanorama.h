#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanorama.h"

// The host's base of panoramas.
class HOST_API CPanorama : public HostImplementation<IPanorama> {
public:
    explicit CPanorama(IPMUnknown* boss) : HostImplementation(boss) {}
};
