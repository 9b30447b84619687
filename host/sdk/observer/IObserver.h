#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/observer/LazyNotificationData.h"

class ISubject;

// Interface 282: hears the changes of the subjects it is attached to. A subject reaches its observer by
// asking the observer's boss for the interface ID given when it attached, so one boss may carry several
// observers under IDs of their own (0x81C28, ...).
class IObserver : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{282};

    // A regular (or host-default) attachment hears each change at once. changedBy is whoever caused the
    // change (a command, which answers ICommand; or null).
    virtual void Update(ChangeID change, ISubject* subject, ProtocolID protocol, IPMUnknown* changedBy) = 0;
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    virtual void SetAttachIID(PMIID iid) = 0;
    virtual PMIID GetAttachIID() const = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
    // A lazy attachment hears, at the host's next idle step, once per subject and protocol, every change
    // broadcast since its last delivery.
    virtual void LazyUpdate(ISubject* subject, ProtocolID protocol, const LazyNotificationData* data) = 0;
};
