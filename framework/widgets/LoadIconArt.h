#pragma once

#include "sdk/base/PMTypes.h"

class IGraphicsContext;
class PNGArt;

// Loads the plug-in's PNG resource as it stands into the art; false without a context, for ID 0, or
// when the resources hold no such picture.
bool LoadIconArt(const IGraphicsContext* iContextP, uint32 iResourceID, PNGArt& oArt);
