#pragma once

#include "sdk/widgets/CEventHandler.h"

class PCSCIconButtonControlView;

// The icon button's mouse handling: a left press opens the pop-up menu or starts a press tracker.
class PCSCIconButtonEventHandler : public CEventHandler {
public:
    // The boss class of the press tracker.
    static constexpr ClassID kTrackerBoss{0x81C5E};

    explicit PCSCIconButtonEventHandler(IPMUnknown* iBossP) : CEventHandler(iBossP) {}

    // A push button hands the press to a tracker, which clicks when it ends inside; a pop-up button selects
    // itself and opens the menu that its text names. Either way the press is handled.
    bool16 LButtonDn(IEvent* iEventP) override;
    // A pop-up button deselects itself; a push button leaves the release to its tracker.
    bool16 LButtonUp(IEvent* iEventP) override;

private:
    void OpenPopupMenu(IEvent* iEventP, PCSCIconButtonControlView& ioView, int32 iMode);
};
