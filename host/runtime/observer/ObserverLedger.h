#pragma once

#include "sdk/base/IPMUnknown.h"

#include <string>
#include <vector>

namespace host {

class Boss;
class HostSubject;

// Which observer bosses are attached to which subjects, process-wide, as the live-boss count is. Whoever
// attaches an observer must detach it before its boss goes; a boss that goes while still attached to a
// live subject is recorded (tests fail on a record at their end) and taken off the subject, which would
// otherwise reach a destroyed object at its next change.
class ObserverLedger {
public:
    // The subjects report each attachment made and gone (detached, or dropped as the subject goes).
    static void Attached(const IPMUnknown* observerBoss, HostSubject& subject);
    static void Detached(const IPMUnknown* observerBoss, HostSubject& subject);

    // The boss calls it as it goes, once its implementations are gone.
    static void BossGone(const Boss& boss);

    // One line per attachment of a boss that went while attached: "a boss of class 0x9500 went while
    // attached to a subject of class 0x9510 as observer 0x11A for protocol 0x7000".
    static const std::vector<std::string>& GoneWhileAttached();
    // One line per attachment that the boss of the observer (any interface of it) holds now: "a subject of
    // class 0x9510 as observer 0x11A for protocol 0x7000", subjects in the order of their first attachment.
    static std::vector<std::string> AttachmentsOf(const IPMUnknown* observer);
    static void ClearRecords();
};

} // namespace host
