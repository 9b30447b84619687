/*
 * Keeps one entry per subject and attachment in a deque, in order of first queuing. Queue appends
 * a change to the waiting entry or opens a new one with the next sequence number. Forget drops
 * entries. DeliverAll pops the entries older than its start and hands each to its subject's
 * DeliverLazy.
 */
#include "runtime/observer/LazyNotifications.h"

#include "runtime/observer/HostSubject.h"

#include <algorithm>

namespace host {

void LazyNotifications::Queue(HostSubject& subject, uint64 attachment, ChangeID change) {
    auto waiting = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& each) {
        return each.subject == &subject && each.attachment == attachment;
    });
    // A second change for a waiting attachment joins its entry, so changes A then B give one entry
    // with [A, B] and one delivery.
    if (waiting == mEntries.end())
        waiting = mEntries.insert(mEntries.end(), Entry{mNextSequence++, &subject, attachment, {}});
    waiting->data.changes.push_back(change);
}

void LazyNotifications::Forget(const HostSubject& subject) {
    std::erase_if(mEntries, [&](const Entry& each) { return each.subject == &subject; });
}

void LazyNotifications::Forget(const HostSubject& subject, uint64 attachment) {
    std::erase_if(mEntries, [&](const Entry& each) {
        return each.subject == &subject && each.attachment == attachment;
    });
}

std::vector<LazyDelivery> LazyNotifications::DeliverAll() {
    std::vector<LazyDelivery> deliveries;
    // Sequences rise along the deque, so the loop stops at the first entry queued after this call
    // began; that entry waits for the next call.
    const uint64 end = mNextSequence;
    while (!mEntries.empty() && mEntries.front().sequence < end) {
        // The entry leaves the deque before DeliverLazy runs, so a change queued from inside the
        // observer opens a new, later entry rather than joining this one.
        Entry entry = std::move(mEntries.front());
        mEntries.pop_front();
        if (std::optional<LazyDelivery> delivery = entry.subject->DeliverLazy(entry.attachment, entry.data))
            deliveries.push_back(*delivery);
    }
    return deliveries;
}

} // namespace host
