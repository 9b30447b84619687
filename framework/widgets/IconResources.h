#pragma once

#include "sdk/base/PMTypes.h"

class IControlView;
class IGraphicsContext;
class PNGArt;
class PMMatrix;

// The icons of the plug-in's resources as a view shows them: the variant for the UI's look and the view's
// scale, the picture loaded, and the scale it is drawn at.
//
// A picture resource has its variants at fixed offsets from its own ID: the dark UI's PNG at +5 and the
// view scales' at +12000 (1.5), +6000 (2.0), +24000 (2.5) and +18000 (3.0).

// The dark variant in a dark UI, else the ID itself.
uint32 SelectThemedIconID(uint32 iResourceID);
// The variant for the view's scale factor, and the scale its pictures are made for (1.0 for the ID
// itself). Without a view the ID itself, and the scale is left as it is.
uint32 SelectScaledIconID(uint32 iResourceID, const IControlView* iViewP, float& oResourceScale);

// How the user interface looks to a view: dark or bright, and the view's scale factor.
struct SCUILook {
    bool dark = false;
    float viewScale = 1.0f;
};

SCUILook GetUILook(const IControlView* iViewP);

// Loads the plug-in's PNG resource as it stands into the art; false without a context, for ID 0, or
// when the resources hold no such picture.
bool LoadIconArt(const IGraphicsContext* iContextP, uint32 iResourceID, PNGArt& oArt);

// Scales the matrix so that the icon resource the host draws for the view's scale appears at its 1x
// size. Without a view, or without the host's icon scaling utility, the matrix stays as it is.
void ApplyIconScale(const IControlView* iViewP, uint32 iResourceID, PMMatrix& ioMatrix);
