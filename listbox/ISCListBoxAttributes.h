#pragma once

#include "sdk/base/IPMUnknown.h"

// The stored layout of a list box: list options and column records.
class ISCListBoxAttributes : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C22};
};
