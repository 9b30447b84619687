#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 264: a widget's handler of keyboard and mouse events.
class IEventHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{264};
};
