#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/observer/IObserver.h"

// The host's base of observers: remembers the interface ID under which it attaches and whether it is
// enabled; the attach and detach hooks and the lazy delivery do nothing until a subclass says otherwise.
class HOST_API CObserver : public HostImplementation<IObserver> {
public:
    explicit CObserver(IPMUnknown* boss, PMIID attachIID = IObserver::kDefaultIID);
    ~CObserver() override;

    void AutoAttach() override;
    void AutoDetach() override;
    void SetAttachIID(PMIID iid) override;
    PMIID GetAttachIID() const override;
    void SetEnabled(bool16 enabled) override;
    bool16 IsEnabled() const override;
    void LazyUpdate(ISubject* subject, ProtocolID protocol, const LazyNotificationData* data) override;

private:
    PMIID mAttachIID;
    bool16 mEnabled = kTrue;
};
