/*
 * Keeps a process-wide map from each observer boss to the subjects that hold its attachments, with
 * one slot per attachment so that repeats count, plus a list of text records. Subjects report
 * Attached and Detached. BossGone removes the boss's entry, has each distinct subject drop the
 * boss and records one line per attachment dropped. AttachmentsOf reads the map back as text.
 */
#include "runtime/observer/ObserverLedger.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/observer/HostSubject.h"
#include "sdk/base/InterfacePtr.h"

#include <algorithm>
#include <unordered_map>

namespace host {

namespace {

// Per observer boss, one entry per attachment: the subject that holds it.
std::unordered_map<const IPMUnknown*, std::vector<HostSubject*>>& Attachments() {
    static std::unordered_map<const IPMUnknown*, std::vector<HostSubject*>> attachments;
    return attachments;
}

std::vector<std::string>& Records() {
    static std::vector<std::string> records;
    return records;
}

} // namespace

void ObserverLedger::Attached(const IPMUnknown* observerBoss, HostSubject& subject) {
    Attachments()[observerBoss].push_back(&subject);
}

void ObserverLedger::Detached(const IPMUnknown* observerBoss, HostSubject& subject) {
    auto found = Attachments().find(observerBoss);
    if (found == Attachments().end())
        return;
    std::vector<HostSubject*>& subjects = found->second;
    // Only one slot goes, since a subject holding two attachments of the boss appears twice and
    // reports each detach on its own.
    auto one = std::find(subjects.begin(), subjects.end(), &subject);
    if (one != subjects.end())
        subjects.erase(one);
    // An entry is erased with its last slot, so the map holds only bosses that are still attached.
    if (subjects.empty())
        Attachments().erase(found);
}

void ObserverLedger::BossGone(const Boss& boss) {
    auto found = Attachments().find(&boss);
    if (found == Attachments().end())
        return;
    // The list is copied and the entry erased before any subject is called, so ledger calls made
    // meanwhile cannot alter the list being walked.
    std::vector<HostSubject*> subjects = found->second;
    Attachments().erase(found);
    // Sorting and unique leave each subject once; DropObserverBoss removes all of the boss's
    // attachments on a subject, so one call per subject is enough.
    std::sort(subjects.begin(), subjects.end());
    subjects.erase(std::unique(subjects.begin(), subjects.end()), subjects.end());
    for (HostSubject* subject : subjects) {
        for (const auto& [observerIID, protocol] : subject->DropObserverBoss(&boss)) {
            Records().push_back("a boss of class " + HexID(boss.Class()) +
                                " went while attached to a subject of class " + HexID(subject->BossClass()) +
                                " as observer " + HexID(observerIID) + " for protocol " + HexID(protocol));
        }
    }
}

const std::vector<std::string>& ObserverLedger::GoneWhileAttached() {
    return Records();
}

std::vector<std::string> ObserverLedger::AttachmentsOf(const IPMUnknown* observer) {
    std::vector<std::string> lines;
    if (!observer)
        return lines;
    // Asking for IPMUnknown's default interface reaches the boss that the map is keyed by, so any
    // interface of the boss finds the same entry.
    const InterfacePtr<IPMUnknown> boss(observer, IPMUnknown::kDefaultIID);
    const IPMUnknown* observerBoss = boss.get();
    auto found = Attachments().find(observerBoss);
    if (found == Attachments().end())
        return lines;
    std::vector<HostSubject*> subjects;
    // Subjects are kept in order of first appearance without repeats, so each subject's
    // attachments are listed once.
    for (HostSubject* subject : found->second) {
        if (std::find(subjects.begin(), subjects.end(), subject) == subjects.end())
            subjects.push_back(subject);
    }
    for (HostSubject* subject : subjects) {
        for (const auto& [observerIID, protocol] : subject->AttachmentsOf(observerBoss))
            lines.push_back("a subject of class " + HexID(subject->BossClass()) + " as observer " +
                            HexID(observerIID) + " for protocol " + HexID(protocol));
    }
    return lines;
}

void ObserverLedger::ClearRecords() {
    Records().clear();
}

} // namespace host
