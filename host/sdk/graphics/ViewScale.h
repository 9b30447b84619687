#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/graphics/PMReal.h"

class IControlView;

namespace ID::os_utils {

// How many device pixels one unit of the view covers (1.0, 1.25, 1.5, 2.0, ...), the scale of the screen
// that shows it. A null view answers the screen's scale as well.
HOST_API PMReal GetViewScaleFactorReal(const IControlView* view);

} // namespace ID::os_utils
