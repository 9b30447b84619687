#pragma once

#include "sdk/base/IPMUnknown.h"

// Gives the tool-tip text of a widget.
class ITip : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{7};
};
