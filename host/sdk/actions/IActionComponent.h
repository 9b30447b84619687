#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"

class ActionStateList;
// The host's active context, which the stand-in does not model: it passes null.
class IActiveContext;

// Interface 53761: the action component of a boss, which updates and performs the menu actions it owns.
class IActionComponent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{53761};

    // Sets the states (and names) of the entries of the list, whose actions are this component's, before
    // the host shows them. mousePoint is the screen point of the click that opened the menu, widget the
    // menu's widget (may be null).
    virtual void UpdateActionStates(IActiveContext* context, ActionStateList* list, const PMPoint& mousePoint,
                                    IPMUnknown* widget) = 0;
    // Performs the action the user chose.
    virtual void DoAction(IActiveContext* context, ActionID action, const PMPoint& mousePoint,
                          IPMUnknown* widget) = 0;
};
