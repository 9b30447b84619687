#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/files/IDFile.h"

#include <map>
#include <optional>
#include <string>

class IPlugIn;

namespace host {

struct PlugInVersion {
    uint32 major;
    uint32 minor;
};

// What the host's plug-in list (session interface 270) knows of one plug-in.
struct PlugInRecord {
    bool loaded = false;
    std::u16string name;
    // A plug-in the host cannot read the version of has none.
    std::optional<PlugInVersion> version = PlugInVersion{1, 0};
    std::optional<std::u16string> description;
    // Recorded by whoever loads the plug-in.
    std::optional<IDFile> file;
    // The plug-in object while the plug-in is loaded, recorded by whoever loads it; the host asks it after
    // each idle step whether the plug-in has shut itself down.
    IPlugIn* object = nullptr;
    // Set once the plug-in object answered IsDeinitialised with true: the host then sees it as
    // de-initialised until it is loaded again.
    bool deinitialised = false;
};

// The plug-ins installed in the host, loaded or not. Each host has its own.
class PlugInRecords {
public:
    // The plug-in's record, which makes it present (not loaded, version 1.0, no name, description or file)
    // when it was not.
    PlugInRecord& Present(PluginID plugin);
    // Null for a plug-in that is not present.
    const PlugInRecord* Find(PluginID plugin) const;
    // Every record, by plug-in ID.
    std::map<PluginID, PlugInRecord>& All() { return mRecords; }

private:
    std::map<PluginID, PlugInRecord> mRecords;
};

} // namespace host
