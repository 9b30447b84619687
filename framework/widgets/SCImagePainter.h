#pragma once

#include "framework/files/SCPath.h"
#include "sdk/graphics/ImageRecord.h"
#include "sdk/graphics/PMRect.h"

#include <memory>

class IGraphicsContext;
class IGraphicsPort;

// Draws a PNG resource of the plug-in, or an image file, fitted into a frame: shrunk to fit (never
// enlarged), aligned left, centred or right and centred vertically. Without a picture it draws the
// crossed-out frame. A file is read once, at the first drawing.
class SCImagePainter {
public:
    explicit SCImagePainter(uint32 iResourceID);
    // An image file, decoded at the decode frame's size when the image reaches it (an all-zero frame:
    // no target size).
    SCImagePainter(const SCPath& iImageFile, const PMRect& iDecodeFrame);

    // Draws into the context's graphics port at its view's scale. A context without a port is a
    // programming error.
    void DrawInContext(const IGraphicsContext* iContextP, const PMRect& iFrame, uint16 iAlignment,
                       uint32 iState, float iResourceScale);
    // Alignment kAlignLeft, kAlignCenter or kAlignRight; state 1 normal, 0 disabled (for a resource;
    // another state draws nothing). The resource scale is what the resource's pictures are made for.
    // Never throws once the port is there: a failure ends the drawing with the port's state restored.
    void Draw(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment, uint32 iState,
              float iResourceScale, float iViewScale);

    // 1.0 when the picture fits the frame, else the ratio that shrinks it to fit.
    static double FitScale(double iWidth, double iHeight, const PMRect& iFrame);
    // The top-left corner of the picture drawn at that scale in the frame; (0, 0) for an alignment that
    // is not one of the three.
    static PMPoint AlignInFrame(double iScale, double iWidth, double iHeight, const PMRect& iFrame,
                                int16 iAlignment);

private:
    // Draw calls it only while the file has not been read; a file that is not there yet is tried again at
    // the next drawing.
    void LoadFile();
    void DrawDecodedImage(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment,
                          float iResourceScale);
    void DrawResource(IGraphicsPort* iGPortP, const PMRect& iFrame, int16 iAlignment, uint32 iState,
                      float iResourceScale, float iViewScale);

    ImageRecord mImage;
    std::shared_ptr<uint8[]> mPixels;
    SCPath mImageFile;
    bool mLoaded = false;
    uint32 mResourceID = 0;
    PMRect mDecodeFrame;
};
