#pragma once

#include "sdk/widgets/CTracker.h"

class IDataBase;

// Follows one press on an icon button and clicks the button when the press ends inside it.
class PCSCIconButtonTracker : public CTracker {
public:
    explicit PCSCIconButtonTracker(IPMUnknown* iBossP) : CTracker(iBossP) {}

    // Redraws the button, whose look follows the mouse.
    void ContinueTracking(const PMPoint& iPoint, bool16 iMoved) override;
    // Released inside the button: selects it and tells its observers of the click.
    bool16 EndTracking(IEvent* iEventP) override;
    void AbortTracking(IEvent* iEventP) override;
    // The database of the tracked button.
    IDataBase* GetTrackingDataBase() const;

protected:
    // Refused once the plug-in is shutting down; otherwise tells the button's observers that a press
    // begins (unless the button lies in the host's group class).
    bool16 DoBeginTracking(IEvent* iEventP) override;

private:
    bool mPressed = false;
};
