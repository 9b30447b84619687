#pragma once

#include "sdk/base/IPMUnknown.h"

// The notes panel's filter settings, kept with the host's session on its workspace.
class IQLRYSessionPrefs : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C20};
};
