#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/files/IDFile.h"

// The object a plug-in module hands the host from its exported GetPlugIn. The host gives it its ID, asks
// for its resource file, has it register its implementations and later asks whether it shut itself down.
class IPlugIn {
public:
    virtual bool16 CanLoad() const = 0;
    virtual bool16 IsCompatible() const = 0;
    virtual bool16 IsModelOnly() const = 0;
    // True once the plug-in has shut itself down; the host then treats it as gone.
    virtual bool16 IsDeinitialised() const = 0;
    virtual void PrepareForUnload() = 0;
    virtual PluginID GetPluginID() const = 0;
    virtual void SetPluginID(PluginID id) = 0;
    virtual IDFile GetResourceFile() const = 0;
    virtual void RegisterImplementations(PluginID id) = 0;
    virtual ~IPlugIn() = default;
};

// The one export of a plug-in module.
extern "C" {
using GetPlugInFn = IPlugIn* (*)();
}
inline constexpr const char* kGetPlugInSymbol = "GetPlugIn";
