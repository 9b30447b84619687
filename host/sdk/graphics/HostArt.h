#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/graphics/PMReal.h"

#include <string>

// A picture of the host's own art objects (PNGArt, IconHandler): a resource of a plug-in or an icon file,
// at its size in pixels. The host draws it through IGraphicsPort::DrawArt.
struct HostArt {
    enum class Source { kPNGResource, kIconResource, kIconFile };

    Source source = Source::kPNGResource;
    PluginID plugin;
    uint32 resourceID = 0;
    // The icon file's path (kIconFile).
    std::u16string file;
    PMReal width = 0.0;
    PMReal height = 0.0;
    // The two scales the art was set up with: view and resource scale of a PNG, the smallest and largest
    // representation of an icon.
    PMReal firstScale = 1.0;
    PMReal secondScale = 1.0;

    bool operator==(const HostArt&) const = default;
};
