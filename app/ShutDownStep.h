#pragma once

#include "DemoStep.h"

// Stops the plug-ins' start-up services, as the host does before it unloads its plug-ins.
class ShutDownStep : public DemoStep {
public:
    const char* Title() const override { return "shut the plug-in down"; }
    void Run(DemoContext& context) override;
};
