/*
 * Ties the host's action, menu, panel and dialog lists to one widget database and to the desktop's
 * windows and tracking loop. Loading, forgetting a plug-in and closing everything call the lists
 * in a fixed order. The action manager boss is made on first request and held with one reference
 * until CloseAll.
 */
#include "runtime/ui/UserInterface.h"

#include "runtime/HostWidgetClasses.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/windows/Desktop.h"
#include "sdk/actions/IActionManager.h"

#include <utility>

namespace host {

// mMenus takes mActions, and the panel and dialog lists take mWidgetDataBase; the header declares
// each of these before its users, so they are built first.
UserInterface::UserInterface(const ObjectModel& objects, Desktop& desktop, OperationLog& widgetCalls)
    : mObjects(objects), mDesktop(desktop), mWidgetCalls(widgetCalls), mActions(objects), mMenus(mActions),
      mPanels(desktop.Windows(), mWidgetDataBase, desktop.Tracking()), mDialogs(mWidgetDataBase) {}

UserInterface::~UserInterface() {
    CloseAll();
}

void UserInterface::LoadLayouts(const ResourceSet& resources) {
    // The quiet scope lasts until return and covers both the dialog layouts and the panel
    // building.
    const OperationLog::Quiet quiet(mWidgetCalls);
    // Dialog layouts are added before the panels are built, so they stay added if Build throws.
    mDialogs.AddLayouts(resources.plugin, resources.dialogs);
    mPanels.Build(mObjects, resources.plugin, resources.panels);
}

void UserInterface::LoadMenus(const ResourceSet& resources) {
    mActions.Declare(resources.plugin, resources.actions);
    mMenus.Declare(resources.plugin, resources.menus);
}

IDialog* UserInterface::CreateDialog(const ResourceDescriptor& rsrcDescriptor, uint32 dialogType,
                                     bool16 modal, bool16 flag, IPMUnknown* owner) {
    const OperationLog::Quiet quiet(mWidgetCalls);
    return mDialogs.Create(mObjects, rsrcDescriptor, dialogType, modal, flag, owner);
}

void UserInterface::ForgetPlugIn(PluginID plugin) {
    // The plug-in's tracker or view may be the one followed: its code must run its abort while it is there.
    mDesktop.Tracking().LoseCapture();
    // Menus and actions are dropped before dialogs and panels, since they may hold action
    // components and the open menu's widget from those.
    mMenus.ForgetPlugIn(plugin);
    mActions.ForgetPlugIn(plugin);
    mDialogs.ForgetPlugIn(plugin);
    mPanels.ForgetPlugIn(plugin);
}

IActionManager* UserInterface::QueryActionManager() {
    // The boss is built only while the field is null, so a failed build is tried again on the next
    // call.
    if (!mActionManager)
        mActionManager = static_cast<IActionManager*>(
            mObjects.CreateBoss(kActionManagerBoss, IActionManager::kDefaultIID));
    // Each successful call adds one reference for the caller, on top of the one held here.
    if (mActionManager)
        mActionManager->AddRef();
    return mActionManager;
}

void UserInterface::CloseAll() {
    mDesktop.Tracking().LoseCapture();
    mMenus.Clear();
    mActions.Clear();
    mDialogs.Clear();
    mPanels.Clear();
    // Once the lists have released their panels and dialogs, whatever is left in the database is
    // dropped.
    mWidgetDataBase.DropWhere([](const IPMUnknown*) { return true; });
    // exchange nulls the field before Release, so anything reached during the release sees no
    // manager.
    if (mActionManager)
        std::exchange(mActionManager, nullptr)->Release();
}

} // namespace host
