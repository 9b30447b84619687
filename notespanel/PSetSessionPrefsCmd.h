#pragma once

#include "framework/frame/PCSetSessionPrefsCmd.h"

// The command through which the notes panel's filter settings change.
class PSetSessionPrefsCmd : public PCSetSessionPrefsCmd {
public:
    explicit PSetSessionPrefsCmd(IPMUnknown* iBossP) : PCSetSessionPrefsCmd(iBossP) {}

protected:
    // Applies nothing yet: the settings it would change hold no values so far.
    void Do() override {}
};
