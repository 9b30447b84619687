#pragma once

#include "sdk/actions/IActionComponent.h"
#include "sdk/objectmodel/HostImplementation.h"

// The host's base of action components.
class HOST_API CActionComponent : public HostImplementation<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : HostImplementation(boss) {}
};
