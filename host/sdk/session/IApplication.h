#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

class IApplication : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{2};

    virtual PMString GetApplicationName() const = 0;
};
