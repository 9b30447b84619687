// The bare numbers that go with '*IBT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PCSCIconButtonTracker.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/frame/PlugInState.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "framework/widgets/PCSCIconButtonControlView.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IEvent.h"

namespace {

constexpr FileTag kIconButtonTrackerTag = MakeFileTag("*IBT");

} // namespace

// mPressed records that this tracker began the press. EndTracking clicks only while it is still
// set.
bool16 PCSCIconButtonTracker::DoBeginTracking(IEvent*) {
    // Any plug-in state above kPlugInRunning refuses tracking, and a refused begin leaves mPressed
    // false.
    if (PlugInState > kPlugInRunning)
        return kFalse;
    mPressed = true;
    auto* view = dynamic_cast<PCSCIconButtonControlView*>(GetControlView());
    if (view == nullptr)
        FailBug(kIconButtonTrackerTag, 44);
    // A button under the group-class parent begins its press without the press message, but its
    // click is still sent.
    if (!view->IsInGroupClassParent()) {
        const InterfacePtr<ISubject> subject(view, ISubject::kDefaultIID);
        if (!subject)
            FailBug(kIconButtonTrackerTag, 49);
        // The button itself is the sender, as with its click.
        subject->Change(kIconButtonPressedMessage, kIconButtonProtocol, view, nullptr);
        SCThrowGlobalError();
    }
    return kTrue;
}

void PCSCIconButtonTracker::ContinueTracking(const PMPoint& iPoint, bool16 iMoved) {
    GuardedEntry(kIconButtonTrackerTag, 75, [&] {
        // Invalidating on each step lets Draw switch between the pressed and plain looks as the
        // mouse enters or leaves the button.
        if (IControlView* view = GetControlView())
            view->Invalidate();
        CTracker::ContinueTracking(iPoint, iMoved);
    });
}

void PCSCIconButtonTracker::AbortTracking(IEvent* iEventP) {
    GuardedEntry(kIconButtonTrackerTag, 133, [&] {
        // Clearing mPressed means a later EndTracking sends no click.
        mPressed = false;
        CTracker::AbortTracking(iEventP);
    });
}

bool16 PCSCIconButtonTracker::EndTracking(IEvent* iEventP) {
    bool16 handled = kFalse;
    GuardedEntry(kIconButtonTrackerTag, 115, [&] {
        // The base end runs before any check, so the host's tracking ends even when no click
        // follows.
        CTracker::EndTracking(iEventP);
        if (!mPressed)
            return;
        auto* view = dynamic_cast<PCSCIconButtonControlView*>(GetControlView());
        // A view that is not an icon button returns unhandled and leaves mPressed set.
        if (view == nullptr)
            return;
        // The hit test works in the button's own coordinates: the frame is moved to the origin and
        // the event's screen point is mapped through GlobalToPasteboard.
        PMRect local = view->GetFrame();
        local.MoveTo(0.0, 0.0);
        if (local.PointIn(GlobalToPasteboard(iEventP->GetScreenPoint()))) {
            const InterfacePtr<ISCTriStateControlData> state(view, ISCTriStateControlData::kDefaultIID);
            if (!state)
                FailBug(kIconButtonTrackerTag, 102);
            state->Select(kTrue);
            view->NotifyClicked();
        }
        // The release counts as handled whether or not it was inside, and clearing mPressed keeps
        // this tracker from clicking twice.
        handled = kTrue;
        mPressed = false;
        view->Invalidate();
    });
    return handled;
}

IDataBase* PCSCIconButtonTracker::GetTrackingDataBase() const {
    return ::GetDataBase(GetControlView());
}
