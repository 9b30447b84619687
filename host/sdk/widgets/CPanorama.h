#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanorama.h"

#include <vector>

class IScrollBarLink;

namespace host {
class PanoramaLinks;
}

// The host's base of panoramas. Without overrides: the bounds are the view's local bounds (nothing to
// scroll), a line is kLineStep, a page the view's extent (a line without a view), and no automatic
// scrolling.
class HOST_API CPanorama : public HostImplementation<IPanorama> {
public:
    static constexpr PMReal kLineStep = 10.0;

    // options: the host's panorama options; none changes what the stand-in does.
    explicit CPanorama(IPMUnknown* boss, int32 options = 0);

    PMRect GetBounds() const override;
    void GetPanoramaDelta(PMPoint& oDelta) const override;
    void GetPanoramaDeltaMultiple(PMPoint& oDelta) const override;
    PMPoint ScrollBy(const PMPoint& delta, int16 flag, HRGN region) override;
    PMPoint GetAutoScrollDelta(const PMPoint& point) const override;
    void ScrollViewEdgeTo(const EdgeSpec& edges, const PMPoint& point, int16 flag) override;
    PMPoint GetScrollOffset_neg() const override { return mScrollOffsetNeg; }
    PMPoint ScrollTo_neg(const PMPoint& offsetNeg, int16 flag, HRGN region) override;

private:
    friend class host::PanoramaLinks;

    PMPoint mScrollOffsetNeg;
    // Not held: each link holds this panorama while it is coupled and leaves the list when it goes.
    std::vector<IScrollBarLink*> mScrollBarLinks;
};
