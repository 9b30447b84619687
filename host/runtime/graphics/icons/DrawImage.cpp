/*
 * Draws a plug-in picture into a graphics port. It looks the resource up in the icon table and
 * hands it to a PNG or icon art object of the matching kind.
 */
#include "runtime/graphics/icons/IconTable.h"
#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/IconHandler.h"
#include "sdk/graphics/PNGArt.h"

void dv_utils::DrawImageUsingDrawbot(IGraphicsPort* drawbot, PluginID plugin, uint32 resourceID,
                                     const PMPoint& point, const PMMatrix& matrix, float) {
    const host::IconResource* resource = host::IconTable::Find(plugin, resourceID);
    if (!drawbot || !resource)
        return;
    // The point is folded into a copy, leaving the caller's matrix unchanged.
    PMMatrix placed = matrix;
    placed.Translate(point);
    if (resource->kind == host::IconResource::Kind::kPNG) {
        PNGArt art;
        // No variant picking is requested, so ResourceArt does not refuse the resource for that
        // reason.
        art.SetRsrc(plugin, resourceID, kFalse, kFalse, 1.0, 1.0);
        art.Draw(drawbot, placed);
    } else {
        IconHandler art;
        art.SetRsrc(plugin, resourceID, kFalse, kFalse, 1.0, 1.0);
        art.Draw(drawbot, placed);
    }
}
