/*
 * Couples a horizontal and a vertical scroll bar with a panorama. Attach first drops any earlier
 * coupling, holds the new bars and panorama, couples each bar's HostScrollBarValue to this link,
 * and registers with PanoramaLinks so panorama changes come back here. Update pushes the
 * panorama's offset and range into a bar; BarMoved goes the other way, through ScrollTo_neg.
 */
#include "runtime/views/HostScrollBarLink.h"

#include "runtime/views/PanoramaLinks.h"
#include "runtime/views/ScrollRange.h"

#include <algorithm>

namespace host {

namespace {

// The axis gives the slot in mBars: 0 for horizontal, 1 for vertical.
std::size_t IndexOf(ScrollAxis axis) {
    return axis == ScrollAxis::kHorizontal ? 0 : 1;
}

PMReal On(ScrollAxis axis, const PMPoint& point) {
    return axis == ScrollAxis::kHorizontal ? point.X() : point.Y();
}

} // namespace

HostScrollBarLink::~HostScrollBarLink() {
    Detach();
}

void HostScrollBarLink::Attach(IControlView* horizontal, IControlView* vertical, IPanorama* panorama,
                               bool16 update) {
    Detach();
    mBars[IndexOf(ScrollAxis::kHorizontal)] =
        InterfacePtr<IControlView>(horizontal, IControlView::kDefaultIID);
    mBars[IndexOf(ScrollAxis::kVertical)] = InterfacePtr<IControlView>(vertical, IControlView::kDefaultIID);
    mPanorama = InterfacePtr<IPanorama>(panorama, IPanorama::kDefaultIID);
    for (ScrollAxis axis : {ScrollAxis::kHorizontal, ScrollAxis::kVertical}) {
        // A bar whose value is not a HostScrollBarValue is not coupled, and Update leaves it
        // alone.
        if (HostScrollBarValue* value = ValueOf(axis))
            value->CoupleTo(this, axis);
    }
    if (mPanorama)
        PanoramaLinks::Add(mPanorama.get(), this);
    if (update) {
        UpdateHorizontal();
        UpdateVertical();
    }
}

void HostScrollBarLink::Detach() {
    if (mPanorama)
        PanoramaLinks::Remove(mPanorama.get(), this);
    for (ScrollAxis axis : {ScrollAxis::kHorizontal, ScrollAxis::kVertical}) {
        // Uncoupling happens before the reset because ValueOf reads the bar from mBars.
        if (HostScrollBarValue* value = ValueOf(axis))
            value->Uncouple(this);
        mBars[IndexOf(axis)].reset();
    }
    mPanorama.reset();
}

HostScrollBarValue* HostScrollBarLink::ValueOf(ScrollAxis axis) const {
    const InterfacePtr<IScrollBarValue> value(mBars[IndexOf(axis)].get());
    return dynamic_cast<HostScrollBarValue*>(value.get());
}

void HostScrollBarLink::Update(ScrollAxis axis) {
    HostScrollBarValue* value = ValueOf(axis);
    if (!value || !mPanorama)
        return;
    const PMReal maximum = On(axis, ScrollRangeOf(mPanorama.get()));
    // The stored offset is negated back to a position and clamped. Example: offset_neg (-30,-500)
    // with range (100,400) shows the vertical bar at 400 of 400.
    value->ShowPosition(std::clamp(On(axis, -mPanorama->GetScrollOffset_neg()), 0.0, maximum), maximum);
}

void HostScrollBarLink::BarMoved(ScrollAxis axis, PMReal value) {
    if (!mPanorama)
        return;
    PMPoint offsetNeg = mPanorama->GetScrollOffset_neg();
    if (axis == ScrollAxis::kHorizontal)
        offsetNeg.X(-value);
    else
        offsetNeg.Y(-value);
    mPanorama->ScrollTo_neg(offsetNeg, 1, nullptr);
}

} // namespace host
