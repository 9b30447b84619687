#pragma once

#include "sdk/base/HostAPI.h"

// The system's beep; the stand-in counts it (UserInterface::Beeps).
HOST_API void SystemBeep();
