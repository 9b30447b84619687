/*
 * Loads a PNG art object from a plug-in resource through ResourceArt, which refuses icon-kind
 * entries, and reports whether anything is held afterwards.
 */
#include "sdk/graphics/PNGArt.h"

#include "runtime/graphics/icons/ResourceArt.h"

bool16 PNGArt::SetRsrc(PluginID plugin, uint32 resourceID, bool16 hostPicksThemeVariant,
                       bool16 hostPicksScaleVariant, PMReal viewScale, PMReal resourceScale) {
    Hold(host::ResourceArt(host::IconResource::Kind::kPNG, plugin, resourceID, hostPicksThemeVariant,
                           hostPicksScaleVariant, viewScale, resourceScale));
    return IsLoaded();
}
