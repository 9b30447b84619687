#pragma once

#include "sdk/observer/CObserver.h"

// The host's base of observers that also hear every change of the active selection: the front document
// changed (one was opened, brought to the front or is about to close) or the text selection of the front
// document moved. Between AutoAttach and AutoDetach (or its destruction) the host calls SelectionChanged
// at once, from inside whatever changed the selection.
class HOST_API ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID = IObserver::kDefaultIID);
    ~ActiveSelectionObserver() override;

    // Starts and stops hearing the active selection; attaching twice hears it once.
    void AutoAttach() override;
    void AutoDetach() override;
    // Nothing: the active selection reaches SelectionChanged, not Update.
    void Update(ChangeID change, ISubject* subject, ProtocolID protocol, IPMUnknown* changedBy) override;

    // The hook for a changed active selection; nothing by default.
    virtual void SelectionChanged();
};
