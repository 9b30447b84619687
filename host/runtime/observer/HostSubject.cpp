/*
 * Records each attachment as observer boss, observer IID, protocol and kind, with a serial number.
 * Each notification reaches the observer again through its boss instead of holding the observer.
 * Change tells immediate observers at once and queues lazy ones with the host's pending lazy
 * notifications, which later deliver them through DeliverLazy by serial. Attaching and detaching
 * are reported to ObserverLedger, and detaching or dropping also forgets the lazy notifications
 * queued for that serial.
 */
#include "runtime/observer/HostSubject.h"

#include "runtime/Host.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/observer/LazyNotifications.h"
#include "runtime/observer/ObserverLedger.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/observer/IObserver.h"

#include <algorithm>

namespace host {

namespace {

// The object that answers for the observer: its boss, or the observer itself when it stands alone.
const IPMUnknown* ObserverBoss(const IObserver* observer) {
    // The reference from QueryInterface is released on return, so the stored pointer holds no
    // reference and an attachment does not keep the observer's boss alive.
    InterfacePtr<IPMUnknown> boss(observer->QueryInterface(IID_IUNKNOWN));
    return boss ? boss.get() : observer;
}

// The observer as the subject reaches it, with a reference held for the call; null when the boss no
// longer answers the interface.
InterfacePtr<IObserver> Reach(const IPMUnknown* observerBoss, PMIID observerIID) {
    // Queries anew on each call, so an observer whose boss no longer serves the IID is skipped.
    return InterfacePtr<IObserver>(static_cast<IObserver*>(observerBoss->QueryInterface(observerIID)));
}

// Keeps the subject's boss alive while observers, which may release it, are being told.
class KeepAlive {
public:
    // Holds a reference for its lifetime. The Release at scope end may destroy the boss if
    // observers released every other reference meanwhile.
    explicit KeepAlive(const IPMUnknown& object) : mObject(object) { mObject.AddRef(); }
    ~KeepAlive() { mObject.Release(); }
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

private:
    const IPMUnknown& mObject;
};

} // namespace

// Each remaining attachment is reported detached. Lazy notifications queued for this subject are
// dropped so none is delivered to it afterwards.
HostSubject::~HostSubject() {
    for (const Attachment& each : mAttachments)
        ObserverLedger::Detached(each.observerBoss, *this);
    if (Host* current = Host::Current())
        current->PendingLazyNotifications().Forget(*this);
}

std::vector<HostSubject::Attachment>::const_iterator
HostSubject::Find(IObserver* observer, ProtocolID protocol, PMIID observerIID, AttachmentKind kind) const {
    if (!observer)
        return mAttachments.end();
    // Matches by boss, so two interfaces of one boss passed as the observer find the same
    // attachment.
    const IPMUnknown* boss = ObserverBoss(observer);
    return std::find_if(mAttachments.begin(), mAttachments.end(), [&](const Attachment& each) {
        return each.observerBoss == boss && each.observerIID == observerIID && each.protocol == protocol &&
               each.kind == kind;
    });
}

const HostSubject::Attachment* HostSubject::FindSerial(uint64 serial) const {
    auto found = std::find_if(mAttachments.begin(), mAttachments.end(),
                              [&](const Attachment& each) { return each.serial == serial; });
    return found != mAttachments.end() ? &*found : nullptr;
}

void HostSubject::AttachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                 AttachmentKind kind) {
    // A null observer, or a second attach with the same boss, IID, protocol and kind, changes
    // nothing.
    if (!observer || Find(observer, protocol, observerIID, kind) != mAttachments.end())
        return;
    // Serials only increase, so a queued lazy notification can never reach a later attachment that
    // reuses a slot.
    mAttachments.push_back({mNextSerial++, ObserverBoss(observer), observerIID, protocol, kind});
    ObserverLedger::Attached(mAttachments.back().observerBoss, *this);
}

void HostSubject::DetachObserver(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                                 AttachmentKind kind) {
    auto found = Find(observer, protocol, observerIID, kind);
    if (found == mAttachments.end())
        return;
    // Serial and boss are copied before erase invalidates the iterator.
    const uint64 serial = found->serial;
    const IPMUnknown* observerBoss = found->observerBoss;
    mAttachments.erase(found);
    ObserverLedger::Detached(observerBoss, *this);
    if (Host* current = Host::Current())
        current->PendingLazyNotifications().Forget(*this, serial);
}

// Removes each attachment of the boss, whatever its kind, and returns the IID and protocol of
// each. For example, a boss attached under two protocols yields two pairs. Without a host, queued
// notifications are left alone.
std::vector<std::pair<PMIID, ProtocolID>> HostSubject::DropObserverBoss(const IPMUnknown* observerBoss) {
    std::vector<std::pair<PMIID, ProtocolID>> dropped;
    Host* current = Host::Current();
    std::erase_if(mAttachments, [&](const Attachment& each) {
        if (each.observerBoss != observerBoss)
            return false;
        dropped.emplace_back(each.observerIID, each.protocol);
        if (current)
            current->PendingLazyNotifications().Forget(*this, each.serial);
        return true;
    });
    return dropped;
}

std::vector<std::pair<PMIID, ProtocolID>> HostSubject::AttachmentsOf(const IPMUnknown* observerBoss) const {
    std::vector<std::pair<PMIID, ProtocolID>> attachments;
    for (const Attachment& each : mAttachments) {
        if (each.observerBoss == observerBoss)
            attachments.emplace_back(each.observerIID, each.protocol);
    }
    return attachments;
}

// The class of the subject's boss when it is a host Boss; otherwise an empty ClassID.
ClassID HostSubject::BossClass() const {
    const auto* boss = dynamic_cast<const Boss*>(GetBoss());
    return boss ? boss->Class() : ClassID{};
}

bool16 HostSubject::IsAttached(IObserver* observer, ProtocolID protocol, PMIID observerIID,
                               AttachmentKind kind) const {
    return Find(observer, protocol, observerIID, kind) != mAttachments.end() ? kTrue : kFalse;
}

void HostSubject::Change(ChangeID change, ProtocolID protocol, IPMUnknown* changedBy, void*) {
    KeepAlive keepAlive(*this);
    // Serials are collected first because an observer's Update may attach or detach. Attachments
    // removed during the broadcast are skipped when looked up again, and attachments added during
    // it are not told.
    std::vector<uint64> told;
    for (const Attachment& each : mAttachments) {
        if (each.protocol == protocol)
            told.push_back(each.serial);
    }
    for (uint64 serial : told) {
        const Attachment* attachment = FindSerial(serial);
        if (!attachment)
            continue;
        // A lazy attachment queues the change instead of being told now; without a host nothing is
        // queued.
        if (attachment->kind == AttachmentKind::kLazy) {
            if (Host* current = Host::Current())
                current->PendingLazyNotifications().Queue(*this, serial, change);
            continue;
        }
        if (InterfacePtr<IObserver> observer = Reach(attachment->observerBoss, attachment->observerIID))
            observer->Update(change, this, protocol, changedBy);
    }
}

// Answers nullopt when the serial's attachment is gone or its boss no longer answers the observer
// IID.
std::optional<LazyDelivery> HostSubject::DeliverLazy(uint64 serial, const LazyNotificationData& data) {
    const Attachment* attachment = FindSerial(serial);
    if (!attachment)
        return std::nullopt;
    KeepAlive keepAlive(*this);
    const ProtocolID protocol = attachment->protocol;
    const auto* observerBoss = dynamic_cast<const Boss*>(attachment->observerBoss);
    // Gathered before LazyUpdate, which may detach the observer and erase the attachment that
    // these fields come from.
    const LazyDelivery delivery{observerBoss ? observerBoss->Class() : ClassID{}, BossClass(), protocol,
                                data.changes.size()};
    InterfacePtr<IObserver> observer = Reach(attachment->observerBoss, attachment->observerIID);
    if (!observer)
        return std::nullopt;
    observer->LazyUpdate(this, protocol, &data);
    return delivery;
}

} // namespace host
