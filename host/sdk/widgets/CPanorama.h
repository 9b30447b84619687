#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanorama.h"

// The host's base of panoramas.
class HOST_API CPanorama : public HostImplementation<IPanorama> {
public:
    explicit CPanorama(IPMUnknown* boss) : HostImplementation(boss) {}

    PMPoint GetScrollOffset_neg() const override { return mScrollOffsetNeg; }
    // The stand-in keeps every offset (bounds come with the list box's panorama) and redraws nothing.
    PMPoint ScrollTo_neg(const PMPoint& offsetNeg, int16, HRGN) override {
        mScrollOffsetNeg = offsetNeg;
        return mScrollOffsetNeg;
    }

private:
    PMPoint mScrollOffsetNeg;
};
