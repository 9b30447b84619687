// The bare numbers that go with '*UID' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/PlugInDialog.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/OwnPlugInID.h"
#include "framework/widgets/WidgetHelperTags.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IDialogMgr.h"

namespace {

constexpr uint32 kDialogType = 1;

} // namespace

int32 OpenPlugInDialog(uint32 iResourceID, bool iFlag) {
    const ISession* session = GetExecutionContextSession();
    if (!session)
        FailBug(kDialogHelperTag, 575);
    InterfacePtr<IApplication> application(session->QueryApplication());
    if (!application)
        FailBug(kDialogHelperTag, 578);
    InterfacePtr<IDialogMgr> dialogManager(application.get());
    if (!dialogManager)
        FailBug(kDialogHelperTag, 581);
    const ResourceDescriptor rsrcDescriptor{WLocaleSetting::GetLocale(), kOwnPlugInID, kViewRsrcType,
                                            iResourceID, 1};
    IDialog* dialog =
        dialogManager->CreateNewDialog(rsrcDescriptor, kDialogType, kTrue, iFlag ? kTrue : kFalse, nullptr);
    if (!dialog)
        FailBug(kDialogHelperTag, 589);
    dialog->Open(nullptr, kFalse);
    dialogManager.reset();
    application.reset();
    return dialog->WaitForDialog(kFalse);
}
