#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/graphics/HostArt.h"
#include "sdk/graphics/PMMatrix.h"

#include <optional>

class IGraphicsPort;

// What the host's art objects (PNGArt, IconHandler) share once they hold a picture: its size and drawing.
class HOST_API HostArtObject {
public:
    bool16 IsLoaded() const { return mArt.has_value(); }
    // The picture's size in pixels; 0 without one.
    PMReal GetWidth() const { return mArt ? mArt->width : 0.0; }
    PMReal GetHeight() const { return mArt ? mArt->height : 0.0; }

    // Draws the picture with its pixel (0, 0) mapped through the matrix; nothing without a picture or port.
    void Draw(IGraphicsPort* port, const PMMatrix& matrix) const;
    // The same, dimmed as for a disabled control.
    void DrawDisabled(IGraphicsPort* port, const PMMatrix& matrix) const;

protected:
    HostArtObject() = default;
    ~HostArtObject() = default;

    void Hold(std::optional<HostArt> art) { mArt = std::move(art); }

private:
    std::optional<HostArt> mArt;
};
