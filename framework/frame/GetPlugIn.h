#pragma once

#include "sdk/plugin/IPlugIn.h"

// The module's one export. Records the notes panel in the panel registry (once more at every call) and
// answers the one plug-in object.
extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn();
