/*
 * Passes held art to the port's DrawArt, plain or dimmed by its last flag; without a port or art
 * nothing is drawn.
 */
#include "sdk/graphics/HostArtObject.h"

#include "sdk/graphics/IGraphicsPort.h"

void HostArtObject::Draw(IGraphicsPort* port, const PMMatrix& matrix) const {
    if (port && mArt)
        port->DrawArt(*mArt, matrix, kFalse);
}

void HostArtObject::DrawDisabled(IGraphicsPort* port, const PMMatrix& matrix) const {
    if (port && mArt)
        port->DrawArt(*mArt, matrix, kTrue);
}
