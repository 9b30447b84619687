#pragma once

#include "sdk/base/IPMUnknown.h"

// A list box's rows, selection, columns and scrolling; a client reaches the list box only through it.
class ISCListBoxController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C23};
};
