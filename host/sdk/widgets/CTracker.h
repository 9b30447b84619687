#pragma once

#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITracker.h"

// The host's base of trackers. It keeps the tracked view (with a reference, for the gesture's life) and the
// press point, hands a press to DoBeginTracking and, when that accepts it, gives itself to the host's
// tracking loop. Its own end and abort do nothing more; its auto-scroll scrolls the view's panorama.
class HOST_API CTracker : public HostImplementation<ITracker> {
public:
    explicit CTracker(IPMUnknown* boss) : HostImplementation(boss) {}

    void SetupTracker(IControlView* view, IPMUnknown* snapTarget, IPMUnknown* itemContext) override;
    bool16 BeginTracking(IEvent* event) override;
    void ContinueTracking(const PMPoint& point, bool16 moved) override;
    // Answers kTrue.
    bool16 EndTracking(IEvent* event) override;
    void AbortTracking(IEvent* event) override;
    // Scrolls the view's panorama by the delta; (0, 0) for a view that does not scroll.
    PMPoint AutoScroll(const PMPoint& delta, const PMPoint& point) override;

protected:
    // The press, handed on by BeginTracking: true to follow the gesture.
    virtual bool16 DoBeginTracking(IEvent* event);

    // A screen point in the tracked view's content coordinates.
    PMPoint GlobalToPasteboard(const PMPoint& globalPoint) const;
    IControlView* GetControlView() const { return mControlView.get(); }
    // The press point in the view's content coordinates, as BeginTracking found it.
    const PMPoint& GetStartPoint() const { return mStartPoint; }

private:
    InterfacePtr<IControlView> mControlView;
    PMPoint mStartPoint;
};
