#pragma once

#include "sdk/base/IPMUnknown.h"

// The on, off or mixed state of a widget, which the host's widgets query under the tri-state ID 1579.
class ISCTriStateControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1579};
};
