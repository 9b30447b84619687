#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1653 of a static-text widget: one more setting of how it shows its text, a number (0 at the
// start). The stand-in keeps it and paints as before.
class ITextStyleValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1653};

    virtual int32 GetValue() const = 0;
    virtual void SetValue(const int32& value) = 0;
};
