#pragma once

#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"
#include "sdk/widgets/IPanorama.h"

// The host's panorama keeps its scroll offset negated; these speak the plain offset: (x, y) when the
// view shows its contents from (x, y).
inline PMPoint GetPanoramaScrollOffset(const IPanorama* iPanoramaP) {
    return -iPanoramaP->GetScrollOffset_neg();
}
// Scrolls to the plain offset with the host's flag and region; answers what the panorama answers.
inline PMPoint ScrollPanoramaTo(IPanorama* iPanoramaP, const PMPoint& iOffset, int16 iFlag, HRGN iRegion) {
    return iPanoramaP->ScrollTo_neg(-iOffset, iFlag, iRegion);
}
