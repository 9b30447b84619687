#pragma once

#include "framework/frame/PCStartupShutdown.h"

template <class Implementation> struct FactoryFunctions;

// The program's start-up and shut-down service: the framework's, with the program's start-up hook and the
// session observer. The host reaches it only through its interface; only its factory sees the base.
class PIStartUpShutDown : private PCStartupShutdown {
public:
    explicit PIStartUpShutDown(IPMUnknown* iBossP) : PCStartupShutdown(iBossP) {}

private:
    friend struct FactoryFunctions<PIStartUpShutDown>;
};
