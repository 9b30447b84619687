#pragma once

#include "sdk/base/IDSpaces.h"

// The plug-in whose resources hold the icons and pictures that the widgets draw.
inline constexpr PluginID kOwnPlugInID{0x81C20};
