#include "framework/frame/ObserverAttachment.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/Checks.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/IDataBase.h"
#include "sdk/observer/ISubject.h"

namespace {

constexpr FileTag kSubjectTag = MakeFileTag("*SUB");

// The report lines of one variant family: the observer check, the subject check, the missing subject.
struct ReportLines {
    SourceLine observer;
    SourceLine subject;
    SourceLine noSubject;
};

constexpr ReportLines kAttachToInterface{189, 190, 193};
constexpr ReportLines kAttachToUIDRef{263, 264, 267};
constexpr ReportLines kDetachFromInterface{358, 359, 362};
constexpr ReportLines kDetachFromUIDRef{432, 433, 436};

AttachmentKind HostKind(int32 iKind) {
    switch (iKind) {
    case 0:
        return AttachmentKind::kRegular;
    case 1:
        return AttachmentKind::kLazy;
    default:
        return AttachmentKind::kHostDefault;
    }
}

InterfacePtr<ISubject> SubjectOf(IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                                 const ReportLines& iLines) {
    if (iObserverP == nullptr)
        SCArgCheckFailed(kSubjectTag, iLines.observer, "iObserverP != NULL");
    if (iDestInterfaceP == nullptr)
        SCArgCheckFailed(kSubjectTag, iLines.subject, "iDestInterfaceP != NULL");
    InterfacePtr<ISubject> subject(iDestInterfaceP, ISubject::kDefaultIID);
    if (!subject)
        FailBug(kSubjectTag, iLines.noSubject);
    return subject;
}

InterfacePtr<ISubject> SubjectOf(IObserver* iObserverP, const UIDRef& iDestUIDRef,
                                 const ReportLines& iLines) {
    if (iObserverP == nullptr)
        SCArgCheckFailed(kSubjectTag, iLines.observer, "iObserverP != NULL");
    if (!iDestUIDRef.IsValid())
        SCArgCheckFailed(kSubjectTag, iLines.subject, "iDestUIDRef != NULL");
    InterfacePtr<ISubject> subject(static_cast<ISubject*>(
        iDestUIDRef.GetDataBase()->Instantiate(iDestUIDRef.GetUID(), ISubject::kDefaultIID)));
    if (!subject)
        FailBug(kSubjectTag, iLines.noSubject);
    return subject;
}

bool Attach(const InterfacePtr<ISubject>& iSubject, IObserver* iObserverP, const ProtocolID& iProtocol,
            const PMIID& iObserverIID, AttachmentKind iKind) {
    if (iSubject->IsAttached(iObserverP, iProtocol, iObserverIID, iKind) != kFalse)
        return false;
    iSubject->AttachObserver(iObserverP, iProtocol, iObserverIID, iKind);
    return true;
}

bool Detach(const InterfacePtr<ISubject>& iSubject, IObserver* iObserverP, const ProtocolID& iProtocol,
            const PMIID& iObserverIID, AttachmentKind iKind) {
    if (iSubject->IsAttached(iObserverP, iProtocol, iObserverIID, iKind) == kFalse)
        return false;
    iSubject->DetachObserver(iObserverP, iProtocol, iObserverIID, iKind);
    return true;
}

} // namespace

bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                      const PMIID& iObserverIID) {
    return Attach(SubjectOf(iObserverP, iDestInterfaceP, kAttachToInterface), iObserverP, iProtocol,
                  iObserverIID, AttachmentKind::kHostDefault);
}

bool AttachObserverTo(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol) {
    return AttachObserverTo(iObserverP, iDestInterfaceP, iProtocol, IObserver::kDefaultIID);
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                      const ProtocolID& iProtocol) {
    return Attach(SubjectOf(iObserverP, iDestInterfaceP, kAttachToInterface), iObserverP, iProtocol,
                  IObserver::kDefaultIID, HostKind(iKind));
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol, const PMIID& iObserverIID) {
    return Attach(SubjectOf(iObserverP, iDestUIDRef, kAttachToUIDRef), iObserverP, iProtocol, iObserverIID,
                  HostKind(iKind));
}

bool AttachObserverTo(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                      const ProtocolID& iProtocol) {
    return AttachObserverTo(iKind, iObserverP, iDestUIDRef, iProtocol, IObserver::kDefaultIID);
}

bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol,
                        const PMIID& iObserverIID) {
    return Detach(SubjectOf(iObserverP, iDestInterfaceP, kDetachFromInterface), iObserverP, iProtocol,
                  iObserverIID, AttachmentKind::kHostDefault);
}

bool DetachObserverFrom(IObserver* iObserverP, IPMUnknown* iDestInterfaceP, const ProtocolID& iProtocol) {
    return DetachObserverFrom(iObserverP, iDestInterfaceP, iProtocol, IObserver::kDefaultIID);
}

bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, IPMUnknown* iDestInterfaceP,
                        const ProtocolID& iProtocol) {
    return Detach(SubjectOf(iObserverP, iDestInterfaceP, kDetachFromInterface), iObserverP, iProtocol,
                  IObserver::kDefaultIID, HostKind(iKind));
}

bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol, const PMIID& iObserverIID) {
    return Detach(SubjectOf(iObserverP, iDestUIDRef, kDetachFromUIDRef), iObserverP, iProtocol, iObserverIID,
                  HostKind(iKind));
}

bool DetachObserverFrom(int32 iKind, IObserver* iObserverP, const UIDRef& iDestUIDRef,
                        const ProtocolID& iProtocol) {
    return DetachObserverFrom(iKind, iObserverP, iDestUIDRef, iProtocol, IObserver::kDefaultIID);
}
