#pragma once

#include "sdk/base/IPMUnknown.h"

// A menu whose entries a plug-in rebuilds each time the host is about to show it.
class IDynamicMenu : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{8};
};
