#pragma once

#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"

class IPanorama;

// The host's panorama keeps its scroll offset negated; these speak the plain offset: (x, y) when the
// view shows its contents from (x, y).
PMPoint GetPanoramaScrollOffset(const IPanorama* iPanoramaP);
// Scrolls to the plain offset with the host's flag and region; answers what the panorama answers.
PMPoint ScrollPanoramaTo(IPanorama* iPanoramaP, const PMPoint& iOffset, int16 iFlag, HRGN iRegion);
