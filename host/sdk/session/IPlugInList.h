#pragma once

#include "sdk/base/IPMUnknown.h"

// Session interface 270: the plug-ins the host knows.
class IPlugInList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{270};

    virtual bool16 IsPluginLoaded(PluginID plugin) const = 0;
};
