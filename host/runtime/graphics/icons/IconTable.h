#pragma once

#include "runtime/graphics/icons/IconResource.h"
#include "sdk/base/IDSpaces.h"

namespace host {

struct ResourceSet;

// The pictures of every plug-in whose resources the host read: what PNGArt and IconHandler load.
class IconTable {
public:
    // Adds the icons of the resources under their plug-in ID; an ID loaded before is replaced.
    static void Load(const ResourceSet& resources);
    static void Forget(PluginID plugin);
    static void Clear();
    // The icon, or null; valid until the next Load, Forget or Clear. Not a copy: an icon may carry its
    // pixel shape, and a paint asks for it once per picture.
    static const IconResource* Find(PluginID plugin, uint32 resourceID);
};

} // namespace host
