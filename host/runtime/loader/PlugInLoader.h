#pragma once

#include "sdk/base/IDSpaces.h"

#include <memory>
#include <string>
#include <vector>

class IPlugIn;

namespace host {

class Host;

// One module loaded by the host.
struct LoadedPlugIn {
    std::string modulePath;
    PluginID id;
    IPlugIn* plugIn = nullptr;           // owned by the module
    std::string resourcePath;            // what the plug-in's resource file led to
    std::vector<ImplementationID> registered;  // in the order they reached interface 260
    std::string name;                    // from the resources
    void* handle = nullptr;              // dlopen handle
};

// Loads plug-in modules the way the host does: GetPlugIn, SetPluginID, GetResourceFile,
// RegisterImplementations, then the resources. Modules stay loaded until the loader goes.
class PlugInLoader {
public:
    explicit PlugInLoader(Host& host);
    ~PlugInLoader();
    PlugInLoader(const PlugInLoader&) = delete;
    PlugInLoader& operator=(const PlugInLoader&) = delete;

    // Throws std::runtime_error with a clear message when the module, its entry, its resource file or
    // its resources are missing or inconsistent.
    const LoadedPlugIn& Load(const std::string& modulePath, PluginID id);
    const std::vector<std::unique_ptr<LoadedPlugIn>>& Loaded() const;

private:
    Host& mHost;
    std::vector<std::unique_ptr<LoadedPlugIn>> mLoaded;
};

} // namespace host
