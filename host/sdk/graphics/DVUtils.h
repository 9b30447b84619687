#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IDSpaces.h"
#include "sdk/graphics/PMMatrix.h"

class IGraphicsPort;

namespace dv_utils {

// True for the host's bright user interface, false for its dark one.
HOST_API bool IsUIInterfaceBright();

// Draws the plug-in's picture resource (PNG or icon, as its resources describe it) as it stands, its pixel
// (0, 0) at the point mapped through the matrix. The opacity is the host's option; the stand-in draws
// opaque. Nothing without a port or for an ID the plug-in's resources do not describe.
HOST_API void DrawImageUsingDrawbot(IGraphicsPort* drawbot, PluginID plugin, uint32 resourceID,
                                    const PMPoint& point, const PMMatrix& matrix, float opacity);

} // namespace dv_utils
