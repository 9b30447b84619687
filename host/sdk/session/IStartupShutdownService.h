#pragma once

#include "sdk/base/IPMUnknown.h"

// A plug-in's start-up and shut-down service: the host starts it once the plug-in is loaded and stops it
// before the plug-in goes.
class IStartupShutdownService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{5};

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
