/*
 * Each public overload packs its arguments into an Attachment and picks kAttach or kDetach.
 * ChangeOn checks the arguments and gets the ISubject, either from an interface or by
 * instantiating a UIDRef. Apply then compares IsAttached with the wanted state and changes the
 * attachment only when they differ. The chosen Change also decides which report lines a failure
 * carries, so each variant reports with its own fixed numbers.
 */
#include "framework/frame/ObserverAttachment.h"

#include "framework/failure/BugAlert.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/observer/ISubject.h"

namespace {

constexpr FileTag kSubjectTag = MakeFileTag("*SUB");

// The report lines of one variant family: the observer check, the subject check, the missing subject.
struct ReportLines {
    // These are in the order the checks run: the observer and subject checks in ChangeOn, then the
    // missing subject in Apply.
    SourceLine observer;
    SourceLine subject;
    SourceLine noSubject;
};

// Attaching or detaching, with the report lines of its variants on a subject interface and on a UIDRef.
struct Change {
    bool attach;
    ReportLines onInterface;
    ReportLines onUIDRef;
};

// Positional: the attach flag, then the interface family's observer, subject and missing-subject
// lines, then the UIDRef family's.
constexpr Change kAttach{true, {189, 190, 193}, {263, 264, 267}};
constexpr Change kDetach{false, {358, 359, 362}, {432, 433, 436}};

// What a variant asks for: the observer's interface on the protocol, with the host's attachment kind.
struct Attachment {
    IObserver* observerP;
    ProtocolID protocol;
    PMIID observerIID;
    AttachmentKind kind;
};

// Maps the caller's kind to the host's: 0 gives kRegular, 1 gives kLazy, and any other value, such
// as 5 or -1, gives the host default.
AttachmentKind HostKind(int32 iKind) {
    switch (iKind) {
    case kRegularAttachment:
        return AttachmentKind::kRegular;
    case kLazyAttachment:
        return AttachmentKind::kLazy;
    default:
        return AttachmentKind::kHostDefault;
    }
}

// Makes the change on the subject unless the observer already is as asked; answers whether it made it.
bool Apply(const Change& iChange, const ReportLines& iLines, const InterfacePtr<ISubject>& iSubject,
           const Attachment& iAttachment) {
    // A boss that does not serve ISubject leaves the pointer null, and this is reported as a bug
    // rather than as an argument failure.
    if (!iSubject)
        FailBug(kSubjectTag, iLines.noSubject);
    const auto& [observerP, protocol, observerIID, kind] = iAttachment;
    const bool attached = iSubject->IsAttached(observerP, protocol, observerIID, kind) != kFalse;
    // Example: attaching an observer that IsAttached already reports answers false and changes
    // nothing, so a second attach leaves the subject as the first one left it.
    if (attached == iChange.attach)
        return false;
    if (iChange.attach)
        iSubject->AttachObserver(observerP, protocol, observerIID, kind);
    else
        iSubject->DetachObserver(observerP, protocol, observerIID, kind);
    return true;
}

bool ChangeOn(const Change& iChange, IPMUnknown* iDestInterfaceP, const Attachment& iAttachment) {
    const ReportLines& lines = iChange.onInterface;
    // The observer is checked before the subject, so when both are null the report carries the
    // observer line.
    if (iAttachment.observerP == nullptr)
        SCArgCheckFailed(kSubjectTag, lines.observer, "iObserverP != NULL");
    if (iDestInterfaceP == nullptr)
        SCArgCheckFailed(kSubjectTag, lines.subject, "iDestInterfaceP != NULL");
    return Apply(iChange, lines, InterfacePtr<ISubject>(iDestInterfaceP, ISubject::kDefaultIID), iAttachment);
}

bool ChangeOn(const Change& iChange, const UIDRef& iDestUIDRef, const Attachment& iAttachment) {
    const ReportLines& lines = iChange.onUIDRef;
    if (iAttachment.observerP == nullptr)
        SCArgCheckFailed(kSubjectTag, lines.observer, "iObserverP != NULL");
    if (!iDestUIDRef.IsValid())
        SCArgCheckFailed(kSubjectTag, lines.subject, "iDestUIDRef != NULL");
    // The subject is instantiated from the UIDRef's database by UID, with ISubject's IID, and the
    // InterfacePtr holds it for the call.
    const InterfacePtr<ISubject> subject(static_cast<ISubject*>(
        iDestUIDRef.GetDataBase()->Instantiate(iDestUIDRef.GetUID(), ISubject::kDefaultIID)));
    return Apply(iChange, lines, subject, iAttachment);
}

} // namespace

bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                      const PMIID& iObserverIID) {
    return ChangeOn(kAttach, iDestInterfaceP,
                    {iObserverP, iProtocol, iObserverIID, AttachmentKind::kHostDefault});
}

// Delegates with IObserver::kDefaultIID, so both forms share one set of report lines.
bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol) {
    return AttachObserverTo(iObserverP, iDestInterfaceP, iProtocol, IObserver::kDefaultIID);
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                      const ProtocolID& iProtocol) {
    return ChangeOn(kAttach, iDestInterfaceP,
                    {iObserverP, iProtocol, IObserver::kDefaultIID, HostKind(iKind)});
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol, const PMIID& iObserverIID) {
    // A UIDRef form always passes the caller's kind through HostKind.
    return ChangeOn(kAttach, iDestUIDRef, {iObserverP, iProtocol, iObserverIID, HostKind(iKind)});
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol) {
    return AttachObserverTo(iKind, iObserverP, iDestUIDRef, iProtocol, IObserver::kDefaultIID);
}

bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                        const PMIID& iObserverIID) {
    return ChangeOn(kDetach, iDestInterfaceP,
                    {iObserverP, iProtocol, iObserverIID, AttachmentKind::kHostDefault});
}

bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol) {
    return DetachObserverFrom(iObserverP, iDestInterfaceP, iProtocol, IObserver::kDefaultIID);
}

// Works like the attach form with a kind, but kDetach sends Apply down the DetachObserver branch
// and reports with the detach lines.
bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                        const ProtocolID& iProtocol) {
    return ChangeOn(kDetach, iDestInterfaceP,
                    {iObserverP, iProtocol, IObserver::kDefaultIID, HostKind(iKind)});
}

bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol, const PMIID& iObserverIID) {
    return ChangeOn(kDetach, iDestUIDRef, {iObserverP, iProtocol, iObserverIID, HostKind(iKind)});
}

bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol) {
    return DetachObserverFrom(iKind, iObserverP, iDestUIDRef, iProtocol, IObserver::kDefaultIID);
}
