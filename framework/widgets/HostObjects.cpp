#include "framework/widgets/HostObjects.h"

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
#include "sdk/widgets/IHandleUtils.h"
#include "sdk/widgets/IViewGeometryNotifier.h"
#include "sdk/widgets/IViewUtils.h"

IApplication* QueryApplication() {
    const ISession* session = GetExecutionContextSession();
    return session ? session->QueryApplication() : nullptr;
}

IDocument* GetFrontDocument() {
    const auto viewUtils = UtilsBoss::Query<IViewUtils>();
    return viewUtils ? viewUtils->GetFrontDocument() : nullptr;
}

IPMUnknown* QueryDocumentSelectionTarget(const IDocument* iDocumentP) {
    const IDataBase* dataBase = GetDataBase(iDocumentP);
    if (!dataBase || !UtilsBoss::Query<IHandleUtils>())
        return nullptr;
    const auto contextUtils = UtilsBoss::Query<IDocumentContextUtils>();
    const auto selectionUtils = UtilsBoss::Query<ISelectionUtils>();
    if (!contextUtils || !selectionUtils)
        return nullptr;
    const InterfacePtr<IPMUnknown> context(contextUtils->QueryDocumentContext(dataBase));
    return context ? selectionUtils->QuerySelectionTarget(context.get()) : nullptr;
}

IMenuManager* QueryMenuManager() {
    const InterfacePtr<IApplication> application(QueryApplication());
    if (!application)
        return nullptr;
    const InterfacePtr<IActionManager> actionManager(application->QueryActionManager());
    return actionManager
               ? static_cast<IMenuManager*>(actionManager->QueryInterface(IMenuManager::kDefaultIID))
               : nullptr;
}

void NotifyAppOfViewChange() {
    const InterfacePtr<IApplication> application(QueryApplication());
    const InterfacePtr<IViewGeometryNotifier> notifier(application.get());
    if (!notifier)
        return;
    notifier->ViewGeometryChanged();
    notifier->UpdateViewGeometry();
}
