/*
 * Builds the drawing description of a plug-in picture from its icon table entry, copying its size
 * and the caller's scales.
 */
#include "runtime/graphics/icons/ResourceArt.h"

#include "runtime/graphics/icons/IconTable.h"

namespace host {

std::optional<HostArt> ResourceArt(IconResource::Kind kind, PluginID plugin, uint32 resourceID,
                                   bool16 hostPicksThemeVariant, bool16 hostPicksScaleVariant,
                                   PMReal firstScale, PMReal secondScale) {
    // Any variant request returns nothing before the table is consulted.
    if (hostPicksThemeVariant || hostPicksScaleVariant)
        return std::nullopt;
    const IconResource* icon = IconTable::Find(plugin, resourceID);
    // A PNG requested under an ID that the table holds as an icon, or the reverse, also gives
    // nothing.
    if (!icon || icon->kind != kind)
        return std::nullopt;
    HostArt art;
    art.source =
        kind == IconResource::Kind::kPNG ? HostArt::Source::kPNGResource : HostArt::Source::kIconResource;
    art.plugin = plugin;
    art.resourceID = resourceID;
    art.width = icon->width;
    art.height = icon->height;
    // The scales are stored as given: PNGArt passes view and resource scale, IconHandler smallest
    // and largest.
    art.firstScale = firstScale;
    art.secondScale = secondScale;
    return art;
}

} // namespace host
