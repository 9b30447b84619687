/*
 * Connects the SDK observer to host::ActiveSelection: AutoAttach and AutoDetach add this object to
 * the process-wide list and remove it, and the destructor detaches as well, so a destroyed
 * observer is never notified.
 */
#include "sdk/observer/ActiveSelectionObserver.h"

#include "runtime/selection/ActiveSelection.h"

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, PMIID attachIID)
    : CObserver(boss, attachIID) {}

ActiveSelectionObserver::~ActiveSelectionObserver() {
    host::ActiveSelection::Detach(this);
}

void ActiveSelectionObserver::AutoAttach() {
    host::ActiveSelection::Attach(this);
}

void ActiveSelectionObserver::AutoDetach() {
    host::ActiveSelection::Detach(this);
}

void ActiveSelectionObserver::Update(ChangeID, ISubject*, ProtocolID, IPMUnknown*) {}

void ActiveSelectionObserver::SelectionChanged() {}
