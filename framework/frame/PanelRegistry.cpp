// The bare numbers that go with '*PLT' to the guarded entries, checks and bug alerts below are report
// lines: fixed numbers that say where a report comes from, not this file's line numbers.

#include "framework/frame/PanelRegistry.h"

#include "framework/failure/BugAlert.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelMgr.h"
#include "sdk/widgets/IPanelUtils.h"

std::vector<PanelRegistryEntry> PanelRegistry;

void RegisterPlugInPanel(WidgetID iWidgetID, const PMString& iNameKey) {
    PanelRegistry.push_back({iWidgetID, iNameKey});
}

namespace {

constexpr FileTag kClosePanelsTag = MakeFileTag("*PLT");

} // namespace

void ClosePlugInPanels() {
    const ISession* session = GetExecutionContextSession();
    if (!session)
        FailBug(kClosePanelsTag, 53);
    const InterfacePtr<IApplication> application(session->QueryApplication());
    if (!application)
        FailBug(kClosePanelsTag, 56);
    const InterfacePtr<IPanelMgr> panelMgr(application.get());
    if (!panelMgr)
        FailBug(kClosePanelsTag, 59);
    // The registry's size is read again after each entry.
    for (std::size_t i = 0; i < PanelRegistry.size(); ++i) {
        const IControlView* panel = panelMgr->GetPanelFromWidgetID(PanelRegistry[i].widgetID);
        if (!panel)
            continue;
        const UID uid = GetUID(panel);
        if (uid == kInvalidUID) {
            DebugWarning(kClosePanelsTag, 68);
            continue;
        }
        if (const auto panelUtils = UtilsBoss::Query<IPanelUtils>())
            panelUtils->ClosePanel(uid);
    }
}
