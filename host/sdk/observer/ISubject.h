#pragma once

#include "sdk/base/IPMUnknown.h"

class IObserver;

// How an observer is attached: regular ones hear each change at once, lazy ones once per idle step.
enum class AttachmentKind : uint16 { kRegular = 0, kLazy = 1, kHostDefault = 2 };

// Interface 281: an object that broadcasts changes to the observers attached to it, per protocol.
class ISubject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{281};

    virtual void AttachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                AttachmentKind kind = AttachmentKind::kHostDefault) = 0;
    virtual void DetachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                AttachmentKind kind = AttachmentKind::kHostDefault) = 0;
    virtual bool16 IsAttached(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                              AttachmentKind kind = AttachmentKind::kHostDefault) const = 0;
    // changedBy is whoever caused the change (a command, or null); data is the protocol's own payload.
    virtual void Change(ChangeID change, ProtocolID protocol, IPMUnknown* changedBy = nullptr,
                        void* data = nullptr) = 0;
};
