#pragma once

#include "runtime/idle/IdleStep.h"

#include "sdk/base/IDSpaces.h"
#include "sdk/observer/LazyNotificationData.h"

#include <deque>

namespace host {

class HostSubject;

// The changes that wait for the lazily attached observers, one entry per lazy attachment (observer,
// subject, protocol): a change for an attachment that waits already is added to its entry. The host owns
// one queue (Host::PendingLazyNotifications) and delivers it at its idle step (Notifications::DeliverLazy).
class LazyNotifications {
public:
    void Queue(HostSubject& subject, uint64 attachment, ChangeID change);
    // What a subject that goes, or an attachment that is detached, still had waiting is dropped.
    void Forget(const HostSubject& subject);
    void Forget(const HostSubject& subject, uint64 attachment);

    // Delivers every entry that waits now, first queued first. Changes broadcast while it delivers wait
    // for the next step, unless they join an entry not yet delivered, so an observer that broadcasts
    // again from its LazyUpdate does not make the step endless.
    // Answers the deliveries made, in order.
    std::vector<LazyDelivery> DeliverAll();

private:
    struct Entry {
        uint64 sequence;
        HostSubject* subject;
        uint64 attachment;
        LazyNotificationData data;
    };

    std::deque<Entry> mEntries;
    uint64 mNextSequence = 0;
};

} // namespace host
