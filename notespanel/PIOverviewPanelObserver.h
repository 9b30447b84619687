#pragma once

#include "sdk/observer/ActiveSelectionObserver.h"

// The notes panel's observer: binds to the front document, keeps the list of its notes and rebuilds it
// after every change that matters.
class PIOverviewPanelObserver : public ActiveSelectionObserver {
public:
    explicit PIOverviewPanelObserver(IPMUnknown* iBossP)
        : ActiveSelectionObserver(iBossP, IObserver::kDefaultIID) {}

    // Ignores every notification so far: the panel attaches to nothing yet.
    void Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) override {}
};
