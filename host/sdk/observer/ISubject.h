#pragma once

#include "sdk/base/IPMUnknown.h"

class IObserver;

// How an observer is attached: regular ones hear each change at once, lazy ones once per idle step
// (IObserver::LazyUpdate); the host's default kind is heard at once as well.
enum class AttachmentKind : uint16 { kRegular = 0, kLazy = 1, kHostDefault = 2 };

// Interface 281: an object that broadcasts changes to the observers attached to it, per protocol.
//
// An attachment is named by the observer's boss, the observer's interface ID, the protocol and the kind;
// attaching what is attached already, or detaching what is not, changes nothing. The subject does not
// keep the observer's boss alive: whoever attaches an observer detaches it before the observer's boss
// goes (observers do it in AutoDetach or when their plug-in shuts down).
class ISubject : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{281};

    virtual void AttachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                AttachmentKind kind) = 0;
    virtual void DetachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                AttachmentKind kind) = 0;
    virtual bool16 IsAttached(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                              AttachmentKind kind) const = 0;
    // Tells the observers attached for the protocol: the regular and host-default ones at once, in the
    // order they attached; the lazy ones at the next idle step. changedBy is whoever caused the change (a
    // command, or null). data is the protocol's own payload; no observer of the stand-in host reads it.
    virtual void Change(ChangeID change, ProtocolID protocol, IPMUnknown* changedBy, void* data) = 0;

    // The forms without a kind use the host's default kind.
    void AttachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID) {
        AttachObserver(observer, protocol, observerIID, AttachmentKind::kHostDefault);
    }
    void DetachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID) {
        DetachObserver(observer, protocol, observerIID, AttachmentKind::kHostDefault);
    }
    bool16 IsAttached(IObserver* observer, ProtocolID protocol, PMIID observerIID) const {
        return IsAttached(observer, protocol, observerIID, AttachmentKind::kHostDefault);
    }
    void Change(ChangeID change, ProtocolID protocol, IPMUnknown* changedBy = nullptr) {
        Change(change, protocol, changedBy, nullptr);
    }
};
