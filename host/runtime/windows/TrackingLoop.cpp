/*
 * Follows one tracker gesture at a time. Begin takes over the tracker's reference along with its
 * view and the press point. Move forwards mouse moves, and Move and Tick request auto-scroll while
 * the point lies outside the view's visible box. End or Abort gives the tracker its last call and
 * drops it. TakeTracker clears the view along with the tracker, so later calls do nothing until
 * the next Begin. The destructor releases a tracker that never ended.
 */
#include "runtime/windows/TrackingLoop.h"

#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/ITracker.h"

#include <utility>

namespace host {

TrackingLoop::~TrackingLoop() {
    if (ITracker* tracker = TakeTracker())
        tracker->Release();
}

void TrackingLoop::Begin(ITracker* tracker, IControlView* view, const PMPoint& screenPoint) {
    // A press while another gesture runs (a test's) aborts that one first: one mouse, one capture.
    LoseCapture();
    mTracker = tracker;
    mView = view;
    mScreenPoint = screenPoint;
}

void TrackingLoop::Move(const PMPoint& screenPoint) {
    if (!mTracker)
        return;
    // Tells the tracker whether the point really changed since the last call.
    const bool moved = screenPoint != mScreenPoint;
    mScreenPoint = screenPoint;
    // Hold the tracker for the call: an abort inside it (a panel closed) releases the loop's reference.
    const InterfacePtr<ITracker> tracker(mTracker, ITracker::kDefaultIID);
    tracker->ContinueTracking(ToContent(screenPoint), moved ? kTrue : kFalse);
    // The tracker may have ended, or been replaced, during its own call. Auto-scroll follows only
    // if the same gesture still runs.
    if (mTracker == tracker.get() && IsOutsideView(screenPoint))
        Tick();
}

void TrackingLoop::Tick() {
    if (!mTracker || !IsOutsideView(mScreenPoint))
        return;
    const PMPoint point = ToContent(mScreenPoint);
    const InterfacePtr<IPanorama> panorama(mView);
    // A view without a panorama scrolls by a zero delta.
    const PMPoint delta = panorama ? panorama->GetAutoScrollDelta(point) : PMPoint();
    const InterfacePtr<ITracker> tracker(mTracker, ITracker::kDefaultIID);
    tracker->AutoScroll(delta, point);
}

void TrackingLoop::End(IEvent* event) {
    if (ITracker* tracker = TakeTracker()) {
        // The tracker is taken before its call, so calls it makes back into the loop find no
        // gesture. The reference is released when the call returns.
        const InterfacePtr<ITracker> owned(tracker);
        owned->EndTracking(event);
    }
}

void TrackingLoop::Abort(IEvent* event) {
    if (ITracker* tracker = TakeTracker()) {
        const InterfacePtr<ITracker> owned(tracker);
        owned->AbortTracking(event);
    }
}

void TrackingLoop::LoseCaptureIn(const IControlView* root) {
    if (!mTracker)
        return;
    const Window* window = WindowOf(mView);
    // Only a gesture whose view lies in the given root's window is dropped.
    if (window && window->Root() == root)
        LoseCapture();
}

ITracker* TrackingLoop::TakeTracker() {
    mView = nullptr;
    return std::exchange(mTracker, nullptr);
}

PMPoint TrackingLoop::ToContent(const PMPoint& screenPoint) const {
    const Window* window = WindowOf(mView);
    // Screen to window coordinates by the window's origin, then the view's transform to content
    // coordinates. With no window, the origin counts as zero.
    PMPoint point = screenPoint - (window ? window->ScreenOrigin() : PMPoint());
    mView->WindowToContentTransform(&point);
    return point;
}

bool TrackingLoop::IsOutsideView(const PMPoint& screenPoint) const {
    const ViewPlacement placement = PlacementOf(mView);
    const PMPoint origin = placement.window ? placement.window->ScreenOrigin() : PMPoint();
    // The visible box is in window coordinates, so the point is moved there first.
    return !placement.visibleBox.PointIn(screenPoint - origin);
}

} // namespace host
