// The bare numbers that go with '*LTR' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "listbox/views/PCSCListBoxTracker.h"

#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "sdk/widgets/IEvent.h"

#include <cmath>
#include <utility>

// The host's calls and the dispatch to the gestures of the rows (PCSCListBoxTrackerRows.cpp) and of the
// titles (PCSCListBoxTrackerTitles.cpp).

PMReal PCSCListBoxTracker::RoundToWhole(PMReal iValue) {
    // Halves round up: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(iValue + 0.5);
}

bool16 PCSCListBoxTracker::DoBeginTracking(IEvent* iEventP) {
    // No tracking once the plug-in is past running, or when there is no event.
    if (PlugInState > kPlugInRunning || !iEventP)
        return kFalse;
    GuardedEntry(kTrackerTag, 998, [&] {
        const PMPoint point = GlobalToPasteboard(iEventP->GetScreenPoint());
        // The press is recorded in pasteboard coordinates rounded to whole units, and the last
        // point starts there.
        mPressPoint = PMPoint(RoundToWhole(point.X()), RoundToWhole(point.Y()));
        mToggle = iEventP->ToggleModifierPressed() ? 1 : 0;
        mExtend = iEventP->ExtendModifierPressed() ? 1 : 0;
        mDoubleClick = iEventP->GetType() == IEvent::kLButtonDoubleClick ? 1 : 0;
        // All gesture state is reset before the rows or titles code decides what the press begins.
        mPressedColumn = kInvalidColumnID;
        mLastPoint = mPressPoint;
        mPointerInside = 0;
        mStartSelection.clear();
        mState = State::kIdle;
        mContentTracks = 0;
        if (IsRowsView())
            BeginRowPress(iEventP);
        else
            BeginTitlePress();
    });
    // Tracking goes on only when a gesture was started; a press left idle, or one that already
    // became a row drag, ends here.
    return mState != State::kIdle && mState != State::kRowDragged ? kTrue : kFalse;
}

void PCSCListBoxTracker::ContinueTracking(const PMPoint& iPoint, bool16 iMoved) {
    // Calls without movement are ignored, so mLastPoint keeps the point of the last real move.
    if (PlugInState > kPlugInRunning || !iMoved)
        return;
    GuardedEntry(kTrackerTag, 1310, [&] {
        switch (mState) {
        case State::kRowSelect:
        case State::kTrianglePress:
            ContinueRowGesture(iPoint);
            break;
        case State::kTitlePress:
        case State::kColumnMove:
        case State::kColumnResize:
            ContinueTitleGesture(iPoint);
            break;
        case State::kIdle:
        case State::kRowDragged:
            break;
        }
        // Updated after the gesture has run, so the gesture code still sees the previous point in
        // mLastPoint.
        mLastPoint = iPoint;
    });
}

bool16 PCSCListBoxTracker::EndTracking(IEvent* iEventP) {
    bool16 answer = kTrue;
    GuardedEntry(kTrackerTag, 1327, [&] {
        answer = CTracker::EndTracking(iEventP);
        // The base class ends the tracking first; then the gesture is finished as completed.
        FinishTracking(Completion::kCompleted);
    });
    return answer;
}

void PCSCListBoxTracker::AbortTracking(IEvent* iEventP) {
    GuardedEntry(kTrackerTag, 1197, [&] {
        CTracker::AbortTracking(iEventP);
        // After the base class, the gesture is finished as aborted, so its finish step can tell an
        // abort from a completion.
        FinishTracking(Completion::kAborted);
    });
}

PMPoint PCSCListBoxTracker::AutoScroll(const PMPoint& iDelta, const PMPoint& iPoint) {
    PMPoint answer;
    GuardedEntry(kTrackerTag, 949, [&] {
        // Rows scroll by the given delta and point, filling the answer; titles derive their answer
        // from the delta alone.
        if (IsRowsView())
            AutoScrollRows(iDelta, iPoint, answer);
        else
            answer = AutoScrollTitles(iDelta);
    });
    return answer;
}

void PCSCListBoxTracker::FinishTracking(Completion iCompletion) {
    // The state becomes idle before the gesture is finished, so a second finish, as from an abort
    // after an end, finds nothing to finish.
    const State state = std::exchange(mState, State::kIdle);
    switch (state) {
    case State::kRowSelect:
    case State::kRowDragged:
        FinishRowGesture(iCompletion);
        break;
    case State::kTrianglePress:
        FinishTrianglePress();
        break;
    case State::kTitlePress:
    case State::kColumnMove:
    case State::kColumnResize:
        FinishTitleGesture(state, iCompletion);
        break;
    case State::kIdle:
        break;
    }
    // The selection saved at the press is dropped after each finish, whatever state was finished.
    mStartSelection.clear();
}
