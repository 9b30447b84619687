#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/graphics/HostArtObject.h"

// A PNG resource of a plug-in, drawn through a graphics port.
class HOST_API PNGArt : public HostArtObject {
public:
    // Loads the plug-in's PNG resource of that ID, as it stands: the caller picks the variant for the UI's
    // look and the view's scale. The two flags would let the host pick them itself, which the stand-in
    // does not offer: true loads nothing. The scales go with the picture to the port. Answers whether a
    // picture is loaded; without one, what was loaded before is dropped.
    bool16 SetRsrc(PluginID plugin, uint32 resourceID, bool16 hostPicksThemeVariant,
                   bool16 hostPicksScaleVariant, PMReal viewScale, PMReal resourceScale);
};
