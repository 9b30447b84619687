#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"

class IControlView;
class IEvent;

// Interface 291: follows one mouse gesture on a control view, from the press to the release. The host's
// tracking loop drives it: once BeginTracking accepted the press, the loop owns the tracker (the reference
// of whoever created it) and hands it every move, the auto-scroll ticks and one end or one abort, after
// which it releases it. A refused press leaves the tracker with its creator.
class ITracker : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{291};

    // The view the gesture happens on; snapTarget and itemContext are the host's options (may be null).
    virtual void SetupTracker(IControlView* view, IPMUnknown* snapTarget, IPMUnknown* itemContext) = 0;
    // The press: true when the gesture is to be followed, and the loop then owns the tracker.
    virtual bool16 BeginTracking(IEvent* event) = 0;
    // The mouse is at the point (the view's content coordinates); moved is false when it stayed.
    virtual void ContinueTracking(const PMPoint& point, bool16 moved) = 0;
    // The release; answers whether the event was handled.
    virtual bool16 EndTracking(IEvent* event) = 0;
    // The gesture was cancelled (Escape, the capture lost). The event may be null.
    virtual void AbortTracking(IEvent* event) = 0;
    // A tick while the mouse is outside the view: scrolls by the delta (the view's panorama's auto-scroll
    // delta) and answers what was scrolled. The point is the mouse's, in the view's content coordinates.
    virtual PMPoint AutoScroll(const PMPoint& delta, const PMPoint& point) = 0;
};
