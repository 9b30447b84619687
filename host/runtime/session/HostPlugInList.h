/*
 * Declares the plug-in list that answers from the host's plug-in records; every query goes through
 * the private Find, which yields null when there is no current host or no record.
 */
#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IPlugInList.h"

namespace host {

struct PlugInRecord;

// Session interface 270: answers from the host's plug-in records (Host::PlugIns).
class HostPlugInList : public HostImplementation<IPlugInList> {
public:
    using HostImplementation::HostImplementation;

    bool16 IsPluginPresent(PluginID plugin) const override;
    bool16 IsPluginLoaded(PluginID plugin) const override;
    bool16 GetPluginVersion(PluginID plugin, uint32& major, uint32& minor) const override;
    PMString GetPluginName(PluginID plugin) const override;
    bool16 GetPluginDescription(PluginID plugin, PMString& text) const override;
    bool16 GetPluginFile(PluginID plugin, IDFile& file) const override;

private:
    // Static because it reads only Host::Current(), never state of the instance.
    static const PlugInRecord* Find(PluginID plugin);
};

} // namespace host
