#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/session/IStartupShutdownService.h"

// The framework's start-up and shut-down service: installs the idle task of its own boss and starts the
// plug-in object. Built by its factory with the framework's start-up hook (PCPlugIn::OnFrameworkStartup).
class PCStartupShutdown : public PlainImplementation<IStartupShutdownService> {
public:
    explicit PCStartupShutdown(IPMUnknown* iBossP) : PCStartupShutdown(iBossP, 0) {}

    // Both show a caught failure in an alert and report any other exception as a recoverable bug.
    void Startup() override;
    void Shutdown() override;

protected:
    // iStartupFlag set: the program's start-up hook (PCPlugIn::OnStartup) runs in place of the framework's.
    PCStartupShutdown(IPMUnknown* iBossP, uint8 iStartupFlag)
        : PlainImplementation(iBossP), mStartupFlag(iStartupFlag) {}

    // Uninstalls the idle task of the service's boss, when it has one.
    virtual void DoShutdown();
    virtual void DoStartup();
    // Installs the idle task (first run at once), then runs the start-up hook between the states
    // "starting" and "running". A hook that fails, or leaves a host error pending, de-initialises the
    // plug-in (reason 3) before its failure travels on; a de-initialisation that the hook itself asked for
    // stands. A plug-in whose de-initialisation was requested
    // or completed is not started again: its state stays and its hook does not run; in state 3 the idle
    // task is installed, so that its next run completes the de-initialisation.
    virtual void StartPlugIn(bool iProgramHook);

private:
    uint8 mStartupFlag;
};
