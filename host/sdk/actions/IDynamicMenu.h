#pragma once

#include "sdk/base/IPMUnknown.h"

// A menu whose entries a plug-in rebuilds each time the host is about to show it: the host asks the
// interface on the boss of the component of each dynamic action that has an entry in the menu.
class IDynamicMenu : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{8};

    // dynamicAction is the dynamic action whose menu opens, widget the menu's widget (may be null).
    virtual void RebuildMenu(ActionID dynamicAction, IPMUnknown* widget) = 0;
};
