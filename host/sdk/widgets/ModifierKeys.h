#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

// Whether the user holds the Shift key (the extend modifier) down now; kFalse without a running host.
HOST_API bool16 IsShiftKeyPressed();
// Whether the user holds the command key (Ctrl, the toggle modifier) down now; kFalse without a running host.
HOST_API bool16 IsCommandKeyPressed();
