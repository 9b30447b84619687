#pragma once

#include "sdk/base/IPMUnknown.h"

// Utility 30485: scripting state. While a script runs, nothing may wait for the user.
class IScriptUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{30485};

    virtual bool16 IsScriptRunning() const = 0;
};
