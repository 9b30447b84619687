#pragma once

#include "sdk/command/Command.h"

// The framework's base of the set-session-prefs command: the command finds the settings on the session's
// workspace, the host's predefined target 0.
class PCSetSessionPrefsCmd : public Command {
public:
    explicit PCSetSessionPrefsCmd(IPMUnknown* iBossP) : Command(iBossP) {
        SetTarget(kSessionWorkspaceTarget);
    }
};
