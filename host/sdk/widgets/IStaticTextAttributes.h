#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1615 of a static-text widget: three settings of how it shows its text. The stand-in keeps
// them and paints as before; it knows them by their place alone.
class IStaticTextAttributes : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1615};

    // A flag (false at the start).
    virtual bool16 GetFirstValue() const = 0;
    virtual void SetFirstValue(bool16 value) = 0;
    // A number (0 at the start).
    virtual int32 GetSecondValue() const = 0;
    virtual void SetSecondValue(int32 value) = 0;
    // A flag (true at the start).
    virtual bool16 GetThirdValue() const = 0;
    virtual void SetThirdValue(bool16 value) = 0;
};
