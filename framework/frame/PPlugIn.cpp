// The bare numbers that go with 'PLGI' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PPlugIn.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/PanelRegistry.h"
#include "framework/frame/SessionPrefsMessages.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"

namespace {

constexpr FileTag kPlugInTag = MakeFileTag("PLGI");

} // namespace

PPlugIn ThePlugIn;

void PPlugIn::OnStartup() {
    const ISession* session = GetExecutionContextSession();
    const InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
    const InterfacePtr<ISubject> subject(workspace.get());
    if (!workspace || !subject)
        return;
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSessionPrefsCmdBoss));
    if (!command)
        FailBug(kPlugInTag, 73);
    subject->Change(kSessionPrefsChangedMessage, kSessionPrefsProtocol, command.get());
}

namespace {

constexpr WidgetID kOverviewPanelWidgetID{0x81C21};
constexpr const char* kOverviewPanelNameKey = "0x81C20diOverview_PanelName";

} // namespace

IPlugIn* GetPlugIn() {
    RegisterPlugInPanel(kOverviewPanelWidgetID,
                        PMString(kOverviewPanelNameKey, PMString::kDontTranslateDuringCall));
    return &ThePlugIn;
}
