#pragma once

#include "sdk/actions/IActionComponent.h"
#include "sdk/objectmodel/HostImplementation.h"

// The host's base of action components: it updates no state and performs nothing.
class HOST_API CActionComponent : public HostImplementation<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : HostImplementation(boss) {}

    void UpdateActionStates(IActiveContext*, ActionStateList*, const PMPoint&, IPMUnknown*) override {}
    void DoAction(IActiveContext*, ActionID, const PMPoint&, IPMUnknown*) override {}
};
