/*
 * Loads one of the plug-in's PNG resources into art the caller owns. Once the guard passes,
 * SetRsrc's answer becomes the result.
 */
#include "framework/widgets/LoadIconArt.h"

#include "framework/frame/OwnPlugInID.h"
#include "sdk/graphics/PNGArt.h"

bool LoadIconArt(const IGraphicsContext* iContextP, uint32 iResourceID, PNGArt& oArt) {
    if (!iContextP || iResourceID == 0)
        return false;
    return oArt.SetRsrc(kOwnPlugInID, iResourceID, kFalse, kFalse, 1.0, 1.0) != kFalse;
}
