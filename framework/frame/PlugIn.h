#pragma once

#include "sdk/plugin/IPlugIn.h"

// The plug-in object the host receives from GetPlugIn: it learns the plug-in's ID, finds the plug-in's
// resources and has every implementation of the module registered.
class PlugIn : public IPlugIn {
public:
    bool16 CanLoad() const override;
    bool16 IsCompatible() const override;
    bool16 IsModelOnly() const override;
    bool16 IsDeinitialised() const override;
    void PrepareForUnload() override;
    PluginID GetPluginID() const override;
    void SetPluginID(PluginID iPluginID) override;
    // The module's own file, recorded when the module was attached.
    IDFile GetResourceFile() const override;
    // Hands every record of ImplementationList to the session's implementation registry, first to last,
    // under the plug-in ID given here (the host may register before it sets the ID).
    void RegisterImplementations(PluginID iPluginID) override;

private:
    PluginID mPluginID;
};
