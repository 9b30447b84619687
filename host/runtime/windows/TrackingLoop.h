#pragma once

#include "sdk/graphics/PMPoint.h"

class IControlView;
class IEvent;
class ITracker;

namespace host {

// The host's tracking loop: the one tracker that follows the mouse now, if any. It owns that tracker (one
// reference) from the accepted press to the end or the abort, and releases it right after either; a
// tracker is taken out of the loop before its end or abort runs, so nothing it does then can end it twice.
class TrackingLoop {
public:
    TrackingLoop() = default;
    TrackingLoop(const TrackingLoop&) = delete;
    TrackingLoop& operator=(const TrackingLoop&) = delete;
    // Releases a tracker still held without ending it (the host goes; its plug-ins were forgotten first).
    ~TrackingLoop();

    // Takes the tracker's reference; the view is the one it tracks, the press was at the screen point.
    void Begin(ITracker* tracker, IControlView* view, const PMPoint& screenPoint);
    bool IsTracking() const { return mTracker != nullptr; }
    // The view followed now; null when nothing is tracked.
    IControlView* View() const { return mView; }

    // The mouse moved to the screen point: the tracker hears it (moved when it is not where it was), then,
    // when the point lies outside the view, one auto-scroll tick.
    void Move(const PMPoint& screenPoint);
    // One auto-scroll tick, as the host's timer gives them while the mouse rests outside the view: the
    // view's panorama's auto-scroll delta at the mouse. Nothing while the mouse is inside the view.
    void Tick();
    // The release: the tracker's end, then its release.
    void End(IEvent* event);
    // Escape, or the capture lost: the tracker's abort, then its release. Nothing when nothing is tracked.
    void Abort(IEvent* event);
    // The mouse capture is lost (a plug-in goes, the interface closes): any gesture is aborted, as one mouse
    // has one capture.
    void LoseCapture() { Abort(nullptr); }
    // The window of the root closes: a gesture followed in it is aborted, its tracker released, while its
    // views are still there.
    void LoseCaptureIn(const IControlView* root);

private:
    ITracker* TakeTracker();
    PMPoint ToContent(const PMPoint& screenPoint) const;
    bool IsOutsideView(const PMPoint& screenPoint) const;

    ITracker* mTracker = nullptr;  // one reference
    IControlView* mView = nullptr; // held by the tracker
    PMPoint mScreenPoint;
};

} // namespace host
