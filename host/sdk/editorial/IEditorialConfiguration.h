#pragma once

#include "sdk/base/IPMUnknown.h"

// Session interface 0x56C0A of the editorial system: its configuration, numbered values that the
// editorial system defines.
class IEditorialConfiguration : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x56C0A};

    // The value of a configuration key; -1 for a key that the configuration does not set.
    virtual int32 GetConfigurationValue(int32 key) const = 0;
};
