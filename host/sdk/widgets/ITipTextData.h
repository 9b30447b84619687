#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/text/PMString.h"

// Interface 4103: a widget's fixed tool-tip text.
class ITipTextData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{4103};

    virtual PMString GetTipText() const = 0;
};
