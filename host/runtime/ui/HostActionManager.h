/*
 * Declares the action manager implementation whose three methods forward to the current host's
 * action list (HostActionManager.cpp).
 */
#pragma once

#include "sdk/actions/IActionManager.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The application's action manager (42): the current host's actions (UserInterface::Actions).
class HostActionManager : public HostImplementation<IActionManager> {
public:
    using HostImplementation::HostImplementation;

    bool16 IsValidAction(ActionID action) const override;
    // option, option2 and option3 are part of the interface's signature but are not passed on to
    // the action list.
    void AddAction(IActionComponent* component, ActionID action, const PMString& name, const PMString& area,
                   uint32 option, uint32 enablingFlags, uint32 option2, uint32 option3) override;
    void RemoveAction(ActionID action, uint32 option, const PMString& reserved) override;
};

} // namespace host
