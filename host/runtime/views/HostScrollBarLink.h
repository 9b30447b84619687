#pragma once

#include "runtime/views/HostScrollBarValue.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IScrollBarLink.h"

namespace host {

// Couples two scroll bars with a panorama: a bar's value is the panorama's offset on its axis kept within
// the scroll range, its maximum the range (ScrollRangeOf). It holds the bars and the panorama while
// coupled and uncouples all when it goes or is attached anew.
class HostScrollBarLink : public HostImplementation<IScrollBarLink> {
public:
    using HostImplementation::HostImplementation;
    ~HostScrollBarLink() override;

    void Attach(IControlView* horizontal, IControlView* vertical, IPanorama* panorama,
                bool16 update) override;
    void UpdateHorizontal() override { Update(ScrollAxis::kHorizontal); }
    void UpdateVertical() override { Update(ScrollAxis::kVertical); }

    // The user moved the bar of the axis to the value: the panorama scrolls there on that axis.
    void BarMoved(ScrollAxis axis, PMReal value);

private:
    void Detach();
    void Update(ScrollAxis axis);
    HostScrollBarValue* ValueOf(ScrollAxis axis) const;

    InterfacePtr<IControlView> mBars[2];
    InterfacePtr<IPanorama> mPanorama;
};

} // namespace host
