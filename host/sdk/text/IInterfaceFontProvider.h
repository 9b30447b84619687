#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/InterfaceFontInfo.h"

// Session interface 340: the fonts of the host's user interface.
class IInterfaceFontProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{340};

    // The interface font of the number (kInterfaceFontNormal, kInterfaceFontLarge); the normal font for a
    // number the host has no font of.
    virtual InterfaceFontInfo GetInterfaceFontInfo(int32 fontID) const = 0;
};
