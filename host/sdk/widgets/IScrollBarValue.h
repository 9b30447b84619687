#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMReal.h"

// Interface 1550 of a scroll bar (host widget class 1556): where the bar stands, from 0 to its maximum.
// While a scroll-bar link (1555) couples it with a panorama, the value is the panorama's scroll offset on
// the bar's axis, kept within the range, and the maximum is the scroll range.
class IScrollBarValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1550};

    virtual PMReal GetValue() const = 0;
    virtual PMReal GetMaximum() const = 0;
    // What the user does by moving the bar: the value, kept within 0 to the maximum; a coupled panorama
    // scrolls to it on the bar's axis.
    virtual void SetValue(PMReal value) = 0;
};
