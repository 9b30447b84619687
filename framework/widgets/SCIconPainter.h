#pragma once

#include "framework/files/SCPath.h"
#include "sdk/graphics/IconHandler.h"

class IGraphicsContext;
class IGraphicsPort;
class PMRect;

// Draws an icon resource of the plug-in (its dark variant in a dark UI), or an icon file, in a frame:
// shrunk to fit (never enlarged), aligned left, centred or right and centred vertically. Without an icon
// it draws the crossed-out frame. The icon is loaded once, at the first drawing.
class SCIconPainter {
public:
    explicit SCIconPainter(uint32 iResourceID);
    explicit SCIconPainter(const SCPath& iIconFile);

    // Draws into the context's graphics port. A context without a port is a programming error.
    void DrawInContext(const IGraphicsContext* iContextP, const PMRect& iFrame, bool iEnabled,
                       uint32 iAlignment);
    // Alignment 0 or 1 left, 2 centre, 3 right (another value puts the icon at x 0). Without a port
    // nothing is drawn.
    void Draw(IGraphicsPort* iPortP, const PMRect& iFrame, bool iEnabled, uint32 iAlignment);

private:
    void Load();

    uint32 mResourceID = 0;
    SCPath mIconFile;
    IconHandler mIconHandler;
    bool mLoaded = false;
};
