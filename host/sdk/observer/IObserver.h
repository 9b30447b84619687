#pragma once

#include "sdk/base/IPMUnknown.h"

class ISubject;

// Interface 282: hears the changes of the subjects it is attached to.
class IObserver : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{282};

    virtual void Update(ChangeID change, ISubject* subject, ProtocolID protocol, IPMUnknown* changedBy) = 0;
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;
    virtual void SetAttachIID(PMIID iid) = 0;
    virtual PMIID GetAttachIID() const = 0;
    virtual void SetEnabled(bool16 enabled) = 0;
    virtual bool16 IsEnabled() const = 0;
    // Delivers, once per idle step, the lazily attached protocol's changes since the last delivery.
    virtual void LazyUpdate(ISubject* subject, ProtocolID protocol) = 0;
};
