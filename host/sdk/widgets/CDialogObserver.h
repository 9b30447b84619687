#pragma once

#include "sdk/observer/CObserver.h"

// The host's base of dialog observers, which hear the changes of a dialog's widgets.
class HOST_API CDialogObserver : public CObserver {
public:
    explicit CDialogObserver(IPMUnknown* boss) : CObserver(boss) {}

    // The stand-in's dialogs have no standard buttons whose changes the base would handle.
    void Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) override {}
};
