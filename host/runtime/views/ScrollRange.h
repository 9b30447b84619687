#pragma once

#include "sdk/graphics/PMPoint.h"

class IPanorama;
class IPMUnknown;

namespace host {

// The size of the view (1537) on the boss; (0, 0) without one.
PMPoint ViewExtentOf(const IPMUnknown* boss);
// How far the panorama scrolls on each axis: its bounds' extent less its view's, never below 0.
PMPoint ScrollRangeOf(const IPanorama* panorama);

} // namespace host
