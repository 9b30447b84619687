#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IPlugInList.h"

namespace host {

// Session interface 270: the plug-ins the host has loaded.
class HostPlugInList : public HostImplementation<IPlugInList> {
public:
    using HostImplementation::HostImplementation;

    bool16 IsPluginLoaded(PluginID plugin) const override;
    bool16 GetPluginFile(PluginID plugin, IDFile& file) const override;
};

} // namespace host
