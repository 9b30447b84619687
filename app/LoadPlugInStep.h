#pragma once

#include "DemoStep.h"

#include "sdk/base/IDSpaces.h"

#include <string>

// Loads the plug-in module as the host does and reports what the host received from it.
class LoadPlugInStep : public DemoStep {
public:
    LoadPlugInStep(std::string modulePath, PluginID id);

    const char* Title() const override { return "load the plug-in"; }
    void Run(DemoContext& context) override;

private:
    std::string mModulePath;
    PluginID mID;
};
