/*
 * Holds a scroll bar's value and maximum. SetValue is the bar's own change: it clamps the value,
 * redraws and tells the coupled link, which scrolls the panorama. ShowPosition is the link's
 * change: it stores and redraws without calling back, so the update that follows a scroll does not
 * loop.
 */
#include "runtime/views/HostScrollBarValue.h"

#include "runtime/views/HostScrollBarLink.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <algorithm>

namespace host {

void HostScrollBarValue::SetValue(PMReal value) {
    // Example: with a maximum of 400, SetValue(450) keeps 400, and nothing happens if the value is
    // already 400.
    const PMReal kept = std::clamp(value, 0.0, mMaximum);
    if (kept == mValue)
        return;
    mValue = kept;
    Redraw();
    if (mLink)
        mLink->BarMoved(mAxis, kept);
}

void HostScrollBarValue::ShowPosition(PMReal value, PMReal maximum) {
    // No clamping here; the link passes a value already kept within 0 and the maximum.
    if (value == mValue && maximum == mMaximum)
        return;
    mValue = value;
    mMaximum = maximum;
    Redraw();
}

void HostScrollBarValue::CoupleTo(HostScrollBarLink* link, ScrollAxis axis) {
    mLink = link;
    mAxis = axis;
}

void HostScrollBarValue::Uncouple(const HostScrollBarLink* link) {
    // Only the link that is currently coupled can uncouple the bar, so a link being detached
    // cannot clear another link's coupling.
    if (mLink == link)
        mLink = nullptr;
}

void HostScrollBarValue::Redraw() const {
    if (const InterfacePtr<IControlView> view{this})
        view->Invalidate();
}

} // namespace host
