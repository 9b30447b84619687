#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 53761: the action component of a boss, which updates and performs the menu actions it owns.
class IActionComponent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{53761};
};
