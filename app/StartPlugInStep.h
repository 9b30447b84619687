#pragma once

#include "DemoStep.h"

// Starts the loaded plug-ins' start-up services, as the host does once its plug-ins are loaded. With
// failStartup the host first makes the set-session-prefs command class (0x81C23) unavailable, so the
// plug-in's start-up hook cannot make its command and fails.
class StartPlugInStep : public DemoStep {
public:
    explicit StartPlugInStep(bool failStartup) : mFailStartup(failStartup) {}

    const char* Title() const override { return "start the plug-in"; }
    void Run(DemoContext& context) override;

private:
    bool mFailStartup;
};
