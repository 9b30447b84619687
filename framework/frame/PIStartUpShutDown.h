#pragma once

#include "framework/frame/PCStartupShutdown.h"

template <class Implementation> struct FactoryFunctions;

// The program's start-up and shut-down service: the framework's, with the program's start-up hook and the
// session observer, which watches the application while the plug-in runs. The host reaches it only
// through its interface; only its factory sees the base.
class PIStartUpShutDown : private PCStartupShutdown {
public:
    explicit PIStartUpShutDown(IPMUnknown* iBossP) : PCStartupShutdown(iBossP, 1) {}

private:
    friend struct FactoryFunctions<PIStartUpShutDown>;

    // Detaches the session observer, then uninstalls the idle task.
    void DoShutdown() override;
    // Starts the plug-in; once it runs, attaches the session observer.
    void DoStartup() override;
};
