#pragma once

#include "sdk/base/IPMUnknown.h"

// The list box's small drawing service, required on the list-box widget's boss.
class IListBoxUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C29};
};
