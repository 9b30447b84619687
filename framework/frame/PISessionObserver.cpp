#include "framework/frame/PISessionObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/frame/ObserverAttachment.h"
#include "framework/widgets/HostObjects.h"
#include "notespanel/PanelRefreshMessage.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ApplicationMessages.h"
#include "sdk/session/IApplication.h"

namespace {

constexpr FileTag kFileTag = MakeFileTag("SEOB");

} // namespace

void PISessionObserver::Update(ChangeID iChange, ISubject*, ProtocolID iProtocol, IPMUnknown*) {
    GuardedEntry(kFileTag, 114, [&] {
        if (iProtocol != kRegionalSettingsProtocol || iChange != kDateFormatChangedMessage)
            return;
        kx::formatting::RebuildDateTimeFormatters();
        const InterfacePtr<ISubject> documentSubject(GetFrontDocument());
        if (documentSubject)
            BroadcastPanelRefresh(documentSubject.get());
    });
}

void PISessionObserver::AutoAttach() {
    GuardedEntry(kFileTag, 58, [&] {
        CObserver::AutoAttach();
        const InterfacePtr<IApplication> application(QueryApplication());
        if (!application)
            FailBug(kFileTag, 53);
        AttachObserverTo(this, application.get(), kRegionalSettingsProtocol, kSessionObserverIID);
    });
}

void PISessionObserver::AutoDetach() {
    GuardedEntry(kFileTag, 81, [&] {
        if (const InterfacePtr<IApplication> application{QueryApplication()})
            DetachObserverFrom(this, application.get(), kRegionalSettingsProtocol, kSessionObserverIID);
        CObserver::AutoDetach();
    });
}
