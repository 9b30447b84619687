/*
 * Keeps an observer's attach IID and enabled flag for its boss; auto-attach, auto-detach and lazy
 * updates do nothing here.
 */
#include "sdk/observer/CObserver.h"

CObserver::CObserver(IPMUnknown* boss, PMIID attachIID)
    : HostImplementation<IObserver>(boss), mAttachIID(attachIID) {}

CObserver::~CObserver() = default;

void CObserver::AutoAttach() {}

void CObserver::AutoDetach() {}

void CObserver::SetAttachIID(PMIID iid) {
    mAttachIID = iid;
}

PMIID CObserver::GetAttachIID() const {
    return mAttachIID;
}

void CObserver::SetEnabled(bool16 enabled) {
    mEnabled = enabled;
}

bool16 CObserver::IsEnabled() const {
    return mEnabled;
}

void CObserver::LazyUpdate(ISubject*, ProtocolID, const LazyNotificationData*) {}
