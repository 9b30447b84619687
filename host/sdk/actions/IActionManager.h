#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class IActionComponent;

// An action's enabling flags: the host enables an action with this flag itself and asks its component
// nothing. The other bits are the host's and change nothing here.
inline constexpr uint32 kAlwaysEnabledAction = 0x1;

// The application's action manager: the menu actions of the host and the plug-ins, each with the action
// component that updates and performs it. Its boss also carries the menu manager (interface 53764).
class IActionManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{42};

    // Whether an action with the ID exists.
    virtual bool16 IsValidAction(ActionID action) const = 0;
    // Adds an action performed by the component (a reference is held while the action exists), with its
    // name (a key or a text) and area; an action of the same ID is replaced. option, option2 and option3
    // are the host's and change nothing here.
    virtual void AddAction(IActionComponent* component, ActionID action, const PMString& name,
                           const PMString& area, uint32 option, uint32 enablingFlags, uint32 option2,
                           uint32 option3) = 0;
    // Removes the action (its menu entries stay until they are removed). option and reserved are the
    // host's and change nothing here.
    virtual void RemoveAction(ActionID action, uint32 option, const PMString& reserved) = 0;
};
