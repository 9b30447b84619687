#pragma once

#include "sdk/graphics/PMReal.h"

namespace host {

// The look of the host's screen, which the demo program and the tests choose: a bright user interface
// (the default) or a dark one, and the scale factor of every view (default 1.0).
void SetUIBright(bool bright);
void SetViewScaleFactor(PMReal scale);
// Back to a bright interface at scale 1.0.
void ResetDisplaySettings();

} // namespace host
