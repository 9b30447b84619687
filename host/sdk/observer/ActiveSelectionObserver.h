#pragma once

#include "sdk/observer/CObserver.h"

// The host's base of observers that also hear every change of the active selection.
class HOST_API ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID = IObserver::kDefaultIID)
        : CObserver(boss, attachIID) {}

    // The hook for a changed active selection (a document that closes sends one before it goes).
    virtual void SelectionChanged() {}
};
