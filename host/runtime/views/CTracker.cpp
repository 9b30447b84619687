/*
 * Tracks the mouse on a control view. SetupTracker keeps a reference to the view. BeginTracking
 * records the start point in the view's content coordinates, runs the DoBeginTracking hook and
 * registers the tracker with the desktop. The remaining hooks do nothing by default, and
 * AutoScroll scrolls the view's panorama.
 */
#include "sdk/widgets/CTracker.h"

#include "runtime/Host.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/widgets/IEvent.h"
#include "sdk/widgets/IPanorama.h"

void CTracker::SetupTracker(IControlView* view, IPMUnknown*, IPMUnknown*) {
    if (view)
        view->AddRef();
    mControlView.reset(view);
}

bool16 CTracker::BeginTracking(IEvent* event) {
    host::Host* current = host::Host::Current();
    if (!event || !mControlView || !current)
        return kFalse;
    // The start point is recorded before the hook, so a DoBeginTracking override can use it.
    mStartPoint = GlobalToPasteboard(event->GetScreenPoint());
    if (!DoBeginTracking(event))
        return kFalse;
    current->Desktop().Tracking().Begin(this, mControlView.get(), event->GetScreenPoint());
    return kTrue;
}

void CTracker::ContinueTracking(const PMPoint&, bool16) {}

bool16 CTracker::EndTracking(IEvent*) {
    return kTrue;
}

void CTracker::AbortTracking(IEvent*) {}

PMPoint CTracker::AutoScroll(const PMPoint& delta, const PMPoint&) {
    const InterfacePtr<IPanorama> panorama(mControlView.get());
    return panorama ? panorama->ScrollBy(delta, 1, nullptr) : PMPoint();
}

bool16 CTracker::DoBeginTracking(IEvent*) {
    return kTrue;
}

// Screen to window coordinates by subtracting the window's screen origin, then window to content.
// This needs mControlView to be set, which BeginTracking checks.
PMPoint CTracker::GlobalToPasteboard(const PMPoint& globalPoint) const {
    const host::Window* window = host::WindowOf(mControlView.get());
    PMPoint point = globalPoint - (window ? window->ScreenOrigin() : PMPoint());
    mControlView->WindowToContentTransform(&point);
    return point;
}
