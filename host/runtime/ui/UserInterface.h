#pragma once

#include "runtime/actions/ActionList.h"
#include "runtime/actions/MenuList.h"
#include "runtime/base/OperationLog.h"
#include "runtime/database/DataBase.h"
#include "runtime/ui/DialogList.h"
#include "runtime/ui/HandleLedger.h"
#include "runtime/ui/PanelList.h"
#include "runtime/windows/DragAndDrop.h"
#include "runtime/windows/PointerState.h"
#include "runtime/windows/TrackingLoop.h"
#include "runtime/windows/WindowList.h"

class IActionManager;

namespace host {

class ObjectModel;
struct ResourceSet;

// The host's user interface: the plug-ins' panels and dialogs, the application's database that holds
// their widgets, and what the host's user-interface objects were asked to do. The Host owns it; its
// implementations read and record here, so their bosses can be rebuilt at any time.
class UserInterface {
public:
    explicit UserInterface(const ObjectModel& objects)
        : mObjects(objects), mActions(objects), mMenus(mActions), mDialogs(mWidgetDataBase) {}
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
    // The windows of the open panels.
    WindowList& Windows() { return mWindows; }
    // Where the widgets of the panels and dialogs live.
    DataBase& WidgetDataBase() { return mWidgetDataBase; }
    DialogList& Dialogs() { return mDialogs; }
    // Enable, show, hide and the data changes of every widget: "0x81C45 SetState(2, 1, 0)".
    OperationLog& WidgetCalls() { return mWidgetCalls; }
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
    // The mouse and the modifier keys as the user holds them; the windows' input sets them.
    PointerState& Pointer() { return mPointer; }
    // The Shift key alone held down, or nothing (IsShiftKeyPressed); tests set it.
    void SetShiftKeyPressed(bool pressed) {
        mPointer.SetModifiers(pressed ? ModifierKeys::kExtend : ModifierKeys::kNone);
    }
    bool IsShiftKeyPressed() const { return mPointer.IsShiftPressed(); }
    // The gesture that a tracker follows now.
    TrackingLoop& Tracking() { return mTracking; }
    // The stand-in's drag and drop: its settings and its log.
    DragAndDrop& Dragging() { return mDragAndDrop; }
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
    OperationLog mWidgetCalls;
    OperationLog mViewGeometryCalls;
    OperationLog mMenuPopUps;
    HandleLedger mHandles;
    PointerState mPointer;
    DragAndDrop mDragAndDrop;
    int32 mBeeps = 0;
    // They hold action components and the open menu's widget, which go before the panels.
    ActionList mActions;
    MenuList mMenus;
    IActionManager* mActionManager = nullptr; // one reference
    // Before the panels, which abort a gesture in a panel that closes; emptied (the gesture aborted) before
    // any panel closes when the interface closes or a plug-in goes.
    TrackingLoop mTracking;
    // Before the lists: the panels close their windows when they go, and the lists take their widgets out
    // of the database as they go.
    WindowList mWindows;
    DataBase mWidgetDataBase;
    PanelList mPanels{mWindows, mWidgetDataBase, mTracking};
    DialogList mDialogs;
};

} // namespace host
