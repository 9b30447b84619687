#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IScrollBarValue.h"

namespace host {

class HostScrollBarLink;

enum class ScrollAxis { kHorizontal, kVertical };

// A scroll bar's value and maximum (both 0 at first). A link couples it with a panorama on one axis.
class HostScrollBarValue : public HostImplementation<IScrollBarValue> {
public:
    using HostImplementation::HostImplementation;

    PMReal GetValue() const override { return mValue; }
    PMReal GetMaximum() const override { return mMaximum; }
    void SetValue(PMReal value) override;

    // The link shows where its panorama stands; the bar is redrawn when that changes.
    void ShowPosition(PMReal value, PMReal maximum);
    // Not held: the link holds the bar and uncouples it before it goes.
    void CoupleTo(HostScrollBarLink* link, ScrollAxis axis);
    void Uncouple(const HostScrollBarLink* link);

private:
    void Redraw() const;

    PMReal mValue = 0.0;
    PMReal mMaximum = 0.0;
    HostScrollBarLink* mLink = nullptr;
    ScrollAxis mAxis = ScrollAxis::kHorizontal;
};

} // namespace host
