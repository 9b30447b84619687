#pragma once

#include "runtime/actions/ActionList.h"
#include "runtime/actions/MenuList.h"
#include "runtime/base/OperationLog.h"
#include "runtime/database/DataBase.h"
#include "runtime/ui/DialogList.h"
#include "runtime/ui/HandleLedger.h"
#include "runtime/ui/PanelList.h"

class IActionManager;

namespace host {

class Desktop;
class ObjectModel;
struct ResourceSet;

// The host's user interface: the plug-ins' panels and dialogs, the application's database that holds
// their widgets, and what the host's user-interface objects were asked to do. The Host owns it; its
// implementations read and record here, so their bosses can be rebuilt at any time. The desktop, where
// it opens and closes its panels' windows, and the widget log, which it keeps quiet while it builds a
// layout, are the Host's and outlive it.
class UserInterface {
public:
    UserInterface(const ObjectModel& objects, Desktop& desktop, OperationLog& widgetCalls);
    ~UserInterface();
    UserInterface(const UserInterface&) = delete;
    UserInterface& operator=(const UserInterface&) = delete;

    // Builds the resources' panels (closed) and keeps their dialog layouts, without logging the widgets'
    // initial values. Throws std::runtime_error for a layout that cannot be built.
    void LoadLayouts(const ResourceSet& resources);
    // Declares the resources' actions and menu entries. Throws std::runtime_error for an action that exists
    // already.
    void LoadMenus(const ResourceSet& resources);
    // The dialog manager's request, built without logging the widgets' initial values.
    IDialog* CreateDialog(const ResourceDescriptor& rsrcDescriptor, uint32 dialogType, bool16 modal,
                          bool16 flag, IPMUnknown* owner);

    PanelList& Panels() { return mPanels; }
    // Where the widgets of the panels and dialogs live.
    DataBase& WidgetDataBase() { return mWidgetDataBase; }
    DialogList& Dialogs() { return mDialogs; }
    // The calls of application interface 262.
    OperationLog& ViewGeometryCalls() { return mViewGeometryCalls; }
    // The application's actions and menus (the action manager's and the menu manager's), and the menu
    // open now.
    ActionList& Actions() { return mActions; }
    MenuList& Menus() { return mMenus; }
    // The beeps of SystemBeep.
    int32 Beeps() const { return mBeeps; }
    void Beep() { ++mBeeps; }
    // The menu manager's pop-ups: "PopUpMenu(\"path\", (x, y), (x, y), flag, widget ID, rect)".
    OperationLog& MenuPopUps() { return mMenuPopUps; }
    // The handles of utility 1665 that are out.
    HandleLedger& Handles() { return mHandles; }
    // The application's action manager, built when first asked for, with a reference added; null when it
    // cannot be built.
    IActionManager* QueryActionManager();

    // Closes the open menu, drops the plug-in's actions and menu entries, closes and releases its panels
    // and dialogs and drops its dialog layouts, before its module goes.
    void ForgetPlugIn(PluginID plugin);
    // Aborts a gesture followed now, closes the open menu, drops every action and menu entry, closes and
    // releases every panel and dialog, empties the widget database and releases the action manager, while
    // the session is still there.
    void CloseAll();

private:
    const ObjectModel& mObjects;
    Desktop& mDesktop;
    OperationLog& mWidgetCalls;
    OperationLog mViewGeometryCalls;
    OperationLog mMenuPopUps;
    HandleLedger mHandles;
    int32 mBeeps = 0;
    // They hold action components and the open menu's widget, which go before the panels.
    ActionList mActions;
    MenuList mMenus;
    IActionManager* mActionManager = nullptr; // one reference
    // Before the lists: they take their widgets out of the database as they go.
    DataBase mWidgetDataBase;
    PanelList mPanels;
    DialogList mDialogs;
};

} // namespace host
