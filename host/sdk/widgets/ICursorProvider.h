#pragma once

#include "sdk/base/IPMUnknown.h"

// Chooses the mouse cursor over a widget.
class ICursorProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{9};
};
