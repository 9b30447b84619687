#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/text/WLocaleSetting.h"

// Names a resource of a plug-in: the locale whose variant is wanted, the plug-in, the resource's type
// and ID. flags: the host's lookup option; plug-ins pass 1.
struct ResourceDescriptor {
    PMLocaleId locale;
    PluginID plugin;
    uint32 type = 0;
    uint32 id = 0;
    uint16 flags = 1;
};

// The type of view resources: panel and dialog layouts ('V' in the most significant byte).
inline constexpr uint32 kViewRsrcType = 0x56494557;
