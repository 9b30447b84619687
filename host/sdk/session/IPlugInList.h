#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/files/IDFile.h"

// Session interface 270: the plug-ins the host knows.
class IPlugInList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{270};

    virtual bool16 IsPluginLoaded(PluginID plugin) const = 0;
    // The module file of a loaded plug-in; kFalse, with the file left as it was, for a plug-in that is not
    // loaded or whose file the host does not know.
    virtual bool16 GetPluginFile(PluginID plugin, IDFile& file) const = 0;
};
