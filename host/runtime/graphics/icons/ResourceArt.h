#pragma once

#include "runtime/graphics/icons/IconResource.h"
#include "sdk/graphics/HostArt.h"

#include <optional>

namespace host {

// The picture of a plug-in's resource of that kind, as the icon table has it; none when the table has no
// such resource, or when the caller wants the host to pick a variant (the stand-in leaves that to it).
std::optional<HostArt> ResourceArt(IconResource::Kind kind, PluginID plugin, uint32 resourceID,
                                   bool16 hostPicksThemeVariant, bool16 hostPicksScaleVariant,
                                   PMReal firstScale, PMReal secondScale);

} // namespace host
