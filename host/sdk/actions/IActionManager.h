#pragma once

#include "sdk/base/IPMUnknown.h"

// The application's action manager: the menu actions of the host and the plug-ins. Its boss also carries
// the menu manager (interface 53764).
class IActionManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{42};
};
