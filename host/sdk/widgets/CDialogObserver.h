#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/observer/CObserver.h"

// The host's base of dialog observers, which hear the changes of a dialog's widgets. A subclass that
// attaches to the dialog's OK button for its tri-state changes (1579) lets this base close the dialog when
// the button is pressed.
class HOST_API CDialogObserver : public CObserver {
public:
    static constexpr WidgetID kOKButtonWidgetID{1538};

    explicit CDialogObserver(IPMUnknown* boss) : CObserver(boss) {}

    // The OK button pressed (its tri-state on): the observer's dialog closes. Every other change is left to
    // the subclass.
    void Update(ChangeID change, ISubject* subject, ProtocolID protocol, IPMUnknown* changedBy) override;
};
