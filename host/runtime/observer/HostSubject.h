#pragma once

#include "runtime/idle/IdleStep.h"

#include <optional>

#include "sdk/base/IDSpaces.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/observer/ISubject.h"
#include "sdk/observer/LazyNotificationData.h"

#include <utility>
#include <vector>

namespace host {

// The host's implementation of ISubject. A boss carries it by listing
// {ISubject::kDefaultIID, kHostSubjectImpl} in its class definition (the host's own bosses do; a
// plug-in's resources may name it as well); the host registers it with its own implementations.
inline constexpr ImplementationID kHostSubjectImpl{0x180};

// Attachments are kept in the order they were made. A broadcast takes the attachments of its protocol as
// they stand when it starts and looks each one up again just before it calls it, so that observers may
// attach and detach while they are being told: an observer detached meanwhile is not called, one attached
// meanwhile hears the next change. The subject's boss is kept alive while it broadcasts or delivers.
class HostSubject : public HostImplementation<ISubject> {
public:
    using HostImplementation::HostImplementation;
    // Forgets the lazy changes still waiting for this subject.
    ~HostSubject() override;

    void AttachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                        AttachmentKind kind) override;
    void DetachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                        AttachmentKind kind) override;
    bool16 IsAttached(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                      AttachmentKind kind) const override;
    void Change(ChangeID change, ProtocolID protocol, IPMUnknown* changedBy, void* data) override;
    using ISubject::AttachObserver;
    using ISubject::Change;
    using ISubject::DetachObserver;
    using ISubject::IsAttached;

    // The idle step's delivery of the changes collected for one lazy attachment; nothing when it has been
    // detached meanwhile.
    // Answers whether the observer was reached, with what it was told.
    std::optional<LazyDelivery> DeliverLazy(uint64 attachment, const LazyNotificationData& data);

    // Removes every attachment of an observer boss that has gone (ObserverLedger) and answers the observer
    // interface and protocol of each.
    std::vector<std::pair<PMIID, ProtocolID>> DropObserverBoss(const IPMUnknown* observerBoss);
    // The observer interface and protocol of each attachment of an observer boss, in the order made.
    std::vector<std::pair<PMIID, ProtocolID>> AttachmentsOf(const IPMUnknown* observerBoss) const;
    // The class of the subject's own boss.
    ClassID BossClass() const;

private:
    struct Attachment {
        uint64 serial;
        // The object the subject asks for the observer: the observer's boss. Not counted.
        const IPMUnknown* observerBoss;
        PMIID observerIID;
        ProtocolID protocol;
        AttachmentKind kind;
    };

    std::vector<Attachment>::const_iterator Find(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                                 AttachmentKind kind) const;
    const Attachment* FindSerial(uint64 serial) const;

    std::vector<Attachment> mAttachments;
    uint64 mNextSerial = 1;
};

} // namespace host
