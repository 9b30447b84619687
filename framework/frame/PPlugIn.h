#pragma once

#include "framework/frame/PCPlugIn.h"
#include "sdk/plugin/IPlugIn.h"

// The program's plug-in object.
class PPlugIn : public PCPlugIn {
public:
    // Broadcasts the session-prefs change through the session workspace's subject, with a new
    // set-session-prefs command as the sender that is released unprocessed. A command that cannot be made
    // is a programming error.
    void OnStartup() override;
};

// The one plug-in object of the module, built during static initialisation.
extern PPlugIn ThePlugIn;

// The module's one export. Records the notes panel in the panel registry (once more at every call) and
// answers the one plug-in object.
extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn();
