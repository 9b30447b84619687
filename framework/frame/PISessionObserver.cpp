/*
 * Reacts to a date-format change on the application's regional-settings protocol by rebuilding the
 * shared formatters and then asking the front document's panel to refresh. AutoAttach and
 * AutoDetach tie it to the application object with the same protocol and kSessionObserverIID, so
 * both must keep them equal.
 */
#include "framework/frame/PISessionObserver.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/formatting/DateTimeFormatters.h"
#include "framework/frame/ObserverAttachment.h"
#include "framework/frame/PanelRefreshMessage.h"
#include "framework/widgets/HostObjects.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/document/IDocument.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ApplicationMessages.h"
#include "sdk/session/IApplication.h"

namespace {

constexpr FileTag kSessionObserverTag = MakeFileTag("SEOB");

} // namespace

void PISessionObserver::Update(ChangeID iChange, ISubject*, ProtocolID iProtocol, IPMUnknown*) {
    GuardedEntry(kSessionObserverTag, 114, [&] {
        // Every other protocol or change is ignored.
        if (iProtocol != kRegionalSettingsProtocol || iChange != kDateFormatChangedMessage)
            return;
        kx::formatting::RebuildDateTimeFormatters();
        // The formatters are rebuilt first so the panel's refresh sees the new format; without a
        // front document nothing is broadcast.
        const InterfacePtr<ISubject> documentSubject(GetFrontDocument());
        if (documentSubject)
            BroadcastPanelRefresh(documentSubject.get());
    });
}

void PISessionObserver::AutoAttach() {
    GuardedEntry(kSessionObserverTag, 58, [&] {
        // The base attaches first; a missing application is then a programming error.
        CObserver::AutoAttach();
        const InterfacePtr<IApplication> application(QueryApplication());
        if (!application)
            FailBug(kSessionObserverTag, 53);
        AttachObserverTo(this, application.get(), kRegionalSettingsProtocol, kSessionObserverIID);
    });
}

void PISessionObserver::AutoDetach() {
    GuardedEntry(kSessionObserverTag, 81, [&] {
        // Unlike attaching, a missing application is tolerated here, so the base's detach still
        // runs.
        if (const InterfacePtr<IApplication> application{QueryApplication()})
            DetachObserverFrom(this, application.get(), kRegionalSettingsProtocol, kSessionObserverIID);
        CObserver::AutoDetach();
    });
}
