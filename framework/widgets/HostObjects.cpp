// The bare numbers that go with '*UID' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/widgets/HostObjects.h"

#include "framework/failure/BugAlert.h"
#include "framework/frame/PlugInState.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/selection/IDocumentContextUtils.h"
#include "sdk/selection/ISelectionUtils.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IDialogMgr.h"
#include "sdk/widgets/IHandleUtils.h"
#include "sdk/widgets/IViewGeometryNotifier.h"
#include "sdk/widgets/IViewUtils.h"

// The application comes through the execution context's session, and the reference added by the
// session's query goes to the caller.
IApplication* QueryApplication() {
    const ISession* session = GetExecutionContextSession();
    return session ? session->QueryApplication() : nullptr;
}

IDocument* GetFrontDocument() {
    // The view utilities come from the utils boss; the document pointer they answer is passed on
    // unchanged.
    const auto viewUtils = UtilsBoss::Query<IViewUtils>();
    return viewUtils ? viewUtils->GetFrontDocument() : nullptr;
}

IPMUnknown* QueryDocumentSelectionTarget(const IDocument* iDocumentP) {
    const IDataBase* dataBase = GetDataBase(iDocumentP);
    // A document without a database, or a host without handle utilities, yields no target.
    if (!dataBase || !UtilsBoss::Query<IHandleUtils>())
        return nullptr;
    const auto contextUtils = UtilsBoss::Query<IDocumentContextUtils>();
    const auto selectionUtils = UtilsBoss::Query<ISelectionUtils>();
    if (!contextUtils || !selectionUtils)
        return nullptr;
    // The InterfacePtr holding the context drops its reference on return. The selection target's
    // reference passes to the caller.
    const InterfacePtr<IPMUnknown> context(contextUtils->QueryDocumentContext(dataBase));
    return context ? selectionUtils->QuerySelectionTarget(context.get()) : nullptr;
}

IMenuManager* QueryMenuManager() {
    const InterfacePtr<IApplication> application(QueryApplication());
    if (!application)
        return nullptr;
    const InterfacePtr<IActionManager> actionManager(application->QueryActionManager());
    // QueryInterface on the action manager's boss adds the reference the caller receives, while
    // the action manager's own reference ends with this scope.
    return actionManager
               ? static_cast<IMenuManager*>(actionManager->QueryInterface(IMenuManager::kDefaultIID))
               : nullptr;
}

void NotifyAppOfViewChange() {
    const InterfacePtr<IApplication> application(QueryApplication());
    const InterfacePtr<IViewGeometryNotifier> notifier(application.get());
    if (!notifier)
        return;
    // Both notifications are sent, the geometry change first and the update second.
    notifier->ViewGeometryChanged();
    notifier->UpdateViewGeometry();
}

namespace {

// The dialog and host-object helpers report under a tag of their own.
constexpr FileTag kDialogHelperTag = MakeFileTag("*UID");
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
    // The descriptor names this plug-in's view resource for the host's current locale.
    const ResourceDescriptor rsrcDescriptor{WLocaleSetting::GetLocale(), kOwnPlugInID, kViewRsrcType,
                                            iResourceID, 1};
    IDialog* dialog =
        dialogManager->CreateNewDialog(rsrcDescriptor, kDialogType, kTrue, iFlag ? kTrue : kFalse, nullptr);
    if (!dialog)
        FailBug(kDialogHelperTag, 589);
    // The dialog is opened without a parent. The dialog manager's and application's references are
    // released before the wait, so neither is held while the dialog runs.
    dialog->Open(nullptr, kFalse);
    dialogManager.reset();
    application.reset();
    return dialog->WaitForDialog(kFalse);
}
