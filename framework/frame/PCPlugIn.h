#pragma once

#include "framework/frame/PlugIn.h"

// The framework's plug-in object: tells the host when the plug-in has shut itself down and offers the
// start-up hooks that the start-up service runs.
class PCPlugIn : public PlugIn {
public:
    // Puts the plug-in state back to "constructed" and makes this the plug-in's one object.
    PCPlugIn();

    bool16 IsDeinitialised() const override;

    // Run by the framework's own start-up service.
    virtual void OnFrameworkStartup();
    // Run by the program's start-up service.
    virtual void OnStartup();
};
