#pragma once

#include "framework/frame/PCPlugIn.h"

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
