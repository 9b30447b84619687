#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/session/IStartupShutdownService.h"

// The framework's start-up and shut-down service: installs the idle task and starts the plug-in object.
class PCStartupShutdown : public PlainImplementation<IStartupShutdownService> {
public:
    explicit PCStartupShutdown(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
