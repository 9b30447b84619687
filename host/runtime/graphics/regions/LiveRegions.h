#pragma once

#include "runtime/graphics/regions/RectangleList.h"

// The host's side of the GDI regions of win/WinRegions.h.
namespace host {

// A new GDI region of the area (DeleteObject deletes it).
HRGN CreateRegion(const RectangleList& area);
// The area of a live region; empty for anything else.
RectangleList RegionArea(HRGN region);

// The GDI regions created and not yet deleted in this process. Tests compare it before and after.
int LiveRegionCount();

} // namespace host
