/*
 * Converts between the plain scroll offset and the panorama's negated one by flipping the sign
 * both when reading and when scrolling.
 */
#include "framework/widgets/PanoramaOffsets.h"

#include "sdk/widgets/IPanorama.h"

PMPoint GetPanoramaScrollOffset(const IPanorama* iPanoramaP) {
    return -iPanoramaP->GetScrollOffset_neg();
}

PMPoint ScrollPanoramaTo(IPanorama* iPanoramaP, const PMPoint& iOffset, int16 iFlag, HRGN iRegion) {
    return iPanoramaP->ScrollTo_neg(-iOffset, iFlag, iRegion);
}
