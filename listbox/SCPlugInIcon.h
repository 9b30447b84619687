#pragma once

#include "sdk/base/IDSpaces.h"

// An icon resource named with the plug-in whose resources hold it.
struct SCPlugInIcon {
    uint32 resourceID = 0;
    PluginID pluginID;
};
