#pragma once

#include "sdk/base/IPMUnknown.h"

// The values that a set-session-prefs command is to apply.
class IQLRYSetSessionPrefsCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C21};
};
