#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"

// Interface 1554: holds the scroll offset of a view and moves the view's contents.
class IPanorama : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1554};

    // The host keeps the scroll offset negated: (-x, -y) when the view shows its contents from (x, y).
    virtual PMPoint GetScrollOffset_neg() const = 0;
    // Scrolls to the negated offset; the flag and the region are the host's redraw options. Answers the
    // negated offset it now has.
    virtual PMPoint ScrollTo_neg(const PMPoint& offsetNeg, int16 flag, HRGN region) = 0;
};
