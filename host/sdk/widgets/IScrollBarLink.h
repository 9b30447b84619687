#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;
class IPanorama;

// Interface 1555 of the host's scroll-bar link (class 1560): keeps a horizontal and a vertical scroll bar
// in step with a panorama. The panorama updates the bars when it scrolls and when its view is resized;
// moving a bar scrolls the panorama.
class IScrollBarLink : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1555};

    // Couples the bars (either may be null) with the panorama, replacing an earlier coupling; the link
    // holds the three until it goes. update: bring both bars up to date at once.
    virtual void Attach(IControlView* horizontal, IControlView* vertical, IPanorama* panorama,
                        bool16 update) = 0;
    // Brings a bar up to date with the panorama's offset, bounds and view: for what changed without a
    // scroll or resize, such as the bounds.
    virtual void UpdateHorizontal() = 0;
    virtual void UpdateVertical() = 0;
};
