#pragma once

#include "sdk/base/IDSpaces.h"

// This plug-in's ID: every own ID of the module is an offset from it, and its resources, failure data and
// file are found under it.
inline constexpr PluginID kOwnPlugInID{0x81C20};
