#pragma once

#include "sdk/base/IPMUnknown.h"

// The session's workspace: where session-wide preferences live.
class IWorkspace : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{3};
};
