#pragma once

#include "sdk/base/IDSpaces.h"

// An icon resource and the plug-in whose resources hold it. Resource ID 0 is no icon.
struct SCListBoxIconID {
    uint32 resourceID = 0;
    PluginID pluginID;

    bool operator==(const SCListBoxIconID&) const = default;
};
