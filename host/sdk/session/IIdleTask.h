#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 498: a task that the host's idle loop runs while nothing else is to be done.
class IIdleTask : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{498};
};
