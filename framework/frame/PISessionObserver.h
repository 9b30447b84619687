#pragma once

#include "sdk/observer/CObserver.h"

// Lives on the session under interface 0x81C28 and watches the application for the changes after which
// the shared date and time formatters and the notes panel are to be rebuilt.
class PISessionObserver : public CObserver {
public:
    explicit PISessionObserver(IPMUnknown* iBossP) : CObserver(iBossP, IObserver::kDefaultIID) {}

    // Ignores every notification so far: nothing is attached to hear yet.
    void Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) override {}
};
