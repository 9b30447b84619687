#pragma once

#include "sdk/graphics/WindowSystemTypes.h"
#include "win/WinTypes.h"

// GDI regions, as far as views use them for their update areas: a region is a list of rectangles
// (runtime/graphics/regions/RectangleList.h), so an update region of two distant cells stays two rectangles.
// A region lives from CreateRectRgn (or the host's CreateRegion) until DeleteObject; the host counts the live
// ones (runtime/graphics/regions/LiveRegions.h), so one never deleted shows.

using HGDIOBJ = void*;

// GetRgnBox's answers.
inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// The region of the rectangle between the two corners, in any order; an empty rectangle gives an empty
// region.
WIN_API HRGN CreateRectRgn(int x1, int y1, int x2, int y2);
// Deletes a live region; FALSE for null or for anything that is no live region (also a region deleted
// before).
WIN_API BOOL DeleteObject(HGDIOBJ object);
// Whether any part of the rectangle (its corners in any order) lies in the region; FALSE for a rectangle
// or region that is null, and for anything that is no live region.
WIN_API BOOL RectInRegion(HRGN region, const RECT* rect);
// The region's bounding box: NULLREGION with all zero for an empty region, SIMPLEREGION for one
// rectangle, COMPLEXREGION for more. RGN_ERROR, and the box untouched, for a null box or anything that is
// no live region.
WIN_API int GetRgnBox(HRGN region, RECT* box);
