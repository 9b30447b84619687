#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/files/IDFile.h"
#include "sdk/graphics/HostArtObject.h"

// An icon of a plug-in's resources or of an icon file, drawn through a graphics port.
class HOST_API IconHandler : public HostArtObject {
public:
    // Loads the plug-in's icon resource of that ID as it stands (the flags as for PNGArt::SetRsrc: true
    // loads nothing). The scales name the smallest and largest of the icon's representations to keep.
    // Answers whether an icon is loaded; without one, what was loaded before is dropped.
    bool16 SetRsrc(PluginID plugin, uint32 resourceID, bool16 hostPicksThemeVariant,
                   bool16 hostPicksScaleVariant, PMReal smallestScale, PMReal largestScale);
    // Loads an icon file; the stand-in reads PNG files as icons.
    bool16 SetFile(const IDFile& file, PMReal smallestScale, PMReal largestScale);
};
