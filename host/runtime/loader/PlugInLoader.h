#pragma once

#include "runtime/resources/ResourceSet.h"

#include <memory>
#include <string>
#include <vector>

class IPlugIn;

namespace host {

class Host;

// One module loaded by the host.
struct LoadedPlugIn {
    std::string modulePath; // absolute
    PluginID id;
    IPlugIn* plugIn = nullptr;                // owned by the module
    std::string resourceFile;                 // what the plug-in answered to GetResourceFile, UTF-8
    std::string resourcePath;                 // where that led the host: <module>.rsrc.json
    std::vector<ImplementationID> registered; // in the order they reached interface 260
    ResourceSet resources;                    // as read and loaded into the host
    void* handle = nullptr;                   // dlopen handle
};

// Loads plug-in modules the way the host does:
//   1. dlopen (RTLD_NOW | RTLD_LOCAL; the module's constructor runs DllMain), dlsym GetPlugIn, call it;
//   2. SetPluginID with the given ID;
//   3. GetResourceFile: must name a file; its resources are ResourceSet::ResourcePathForModule of it;
//   4. RegisterImplementations with the given ID: the registrations must carry that ID;
//   5. reads the resources, which must carry the same plug-in ID, and loads them into the host;
//   6. marks the plug-in loaded in the host's plug-in list, which then answers its module file.
// A step that fails makes the host forget whatever the plug-in registered, unloads the module and throws.
//
// Modules stay loaded until the loader goes; it must go before its host. Its destructor takes the
// modules back last first: the host stops the plug-in's start-up services, the plug-in prepares for
// unloading, the host forgets it (its idle tasks go and its session restarts without the plug-in's
// add-ins, so the host holds no object of the module any more), then the module is closed. Bosses of a
// module's classes that someone else still holds must be released before.
class PlugInLoader {
public:
    explicit PlugInLoader(Host& host);
    ~PlugInLoader();
    PlugInLoader(const PlugInLoader&) = delete;
    PlugInLoader& operator=(const PlugInLoader&) = delete;

    // Throws std::runtime_error with a clear message when the module, its entry, its resource file or
    // its resources are missing or inconsistent (also with the host's classes and registrations), or the
    // plug-in ID is loaded already.
    const LoadedPlugIn& Load(const std::string& modulePath, PluginID id);
    const std::vector<std::unique_ptr<LoadedPlugIn>>& Loaded() const;

private:
    Host& mHost;
    std::vector<std::unique_ptr<LoadedPlugIn>> mLoaded;
};

} // namespace host
