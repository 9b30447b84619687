/*
 * Keeps the panel records. Build makes each view tree and holds its boss in the list's own
 * database. Show and Close open and shut the window and attach or detach the tree. Release closes,
 * removes and releases the panels that a predicate chooses. Whenever the set of held panels
 * changes, the database is rebuilt from the persistent panels in list order, and this renumbers
 * the UIDs.
 */
#include "runtime/widgets/PanelList.h"

#include "runtime/base/HexID.h"
#include "runtime/database/DataBase.h"
#include "runtime/widgets/WidgetBuilder.h"
#include "runtime/widgets/WidgetTreeAttachment.h"
#include "runtime/widgets/WindowList.h"
#include "sdk/widgets/IControlView.h"

#include <stdexcept>

namespace host {

namespace {

// A database holds the panel's boss itself.
void Hold(DataBase& dataBase, IControlView* view, ClassID boss) {
    // The database is given the boss's IPMUnknown, not the view interface.
    const InterfacePtr<IPMUnknown> panelBoss(view->QueryInterface(IID_IUNKNOWN));
    dataBase.Hold(panelBoss.get(), boss);
}

} // namespace

PanelList::PanelList(WindowList& windows) : mWindows(windows), mDataBase(std::make_unique<DataBase>()) {}

PanelList::~PanelList() {
    Clear();
}

void PanelList::Build(const ObjectModel& objects, PluginID owner,
                      const std::vector<WidgetResource>& layouts) {
    for (const WidgetResource& each : layouts) {
        const std::string where = "plug-in " + HexID(owner) + " panel";
        // The check also covers panels built earlier in this same loop, so two layouts with one ID
        // fail on the second.
        if (Find(each.id))
            throw std::runtime_error(where + " widget " + HexID(each.id) +
                                     ": another panel has this widget ID");
        InterfacePtr<IControlView> view = BuildWidgetTree(objects, each, where);
        Hold(*mDataBase, view.get(), each.boss);
        // forget hands the view's reference to the record. A new panel starts persistent and
        // closed.
        mPanels.push_back(Panel{owner, each.boss, view.forget(), true, false});
    }
}

PanelList::Panel* PanelList::FindPanel(WidgetID id) {
    for (Panel& each : mPanels) {
        if (each.view->GetWidgetID() == id)
            return &each;
    }
    return nullptr;
}

const PanelList::Panel* PanelList::FindPanel(WidgetID id) const {
    // The const form reuses the mutable search, which changes nothing.
    return const_cast<PanelList*>(this)->FindPanel(id);
}

IControlView* PanelList::Find(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    return panel ? panel->view : nullptr;
}

UID PanelList::GetUID(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    return panel ? mDataBase->GetUID(panel->view) : kInvalidUID;
}

void PanelList::TakeOutOfDataBase(WidgetID id) {
    if (Panel* panel = FindPanel(id)) {
        // Clearing the flag alone would keep the old UIDs; the database is rebuilt so the
        // remaining panels are renumbered.
        panel->persistent = false;
        RenewDataBase();
    }
}

void PanelList::RenewDataBase() {
    auto renewed = std::make_unique<DataBase>();
    for (const Panel& each : mPanels) {
        if (each.persistent)
            Hold(*renewed, each.view, each.boss);
    }
    mDataBase = std::move(renewed);
}

bool PanelList::IsOpen(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    return panel && panel->open;
}

bool PanelList::Show(WidgetID id) {
    Panel* panel = FindPanel(id);
    if (!panel)
        return false;
    if (panel->open)
        return true;
    panel->open = true;
    mWindows.Open(panel->view);
    AttachWidgetTree(panel->view);
    return true;
}

void PanelList::Close(UID uid) {
    // Each request is recorded before any lookup, so unknown UIDs and kInvalidUID also appear in
    // CloseRequests.
    mCloseRequests.push_back(uid);
    for (Panel& each : mPanels) {
        // kInvalidUID is excluded, so it never matches a panel taken out of the database, whose
        // UID there is also kInvalidUID.
        if (each.open && uid != kInvalidUID && mDataBase->GetUID(each.view) == uid)
            ClosePanel(each);
    }
}

// The tree is detached before its window closes, the reverse of Show's order.
void PanelList::ClosePanel(Panel& panel) {
    panel.open = false;
    DetachWidgetTree(panel.view);
    mWindows.Close(panel.view);
}

template <class Predicate> void PanelList::Release(Predicate goes) {
    // Panels are closed last-built first, while all of them are still in the list and in the
    // database.
    for (auto each = mPanels.rbegin(); each != mPanels.rend(); ++each) {
        if (goes(*each) && each->open)
            ClosePanel(*each);
    }
    std::vector<Panel> going;
    std::erase_if(mPanels, [&](const Panel& each) {
        if (!goes(each))
            return false;
        going.push_back(each);
        return true;
    });
    // The rebuild replaces the old database, which held the leaving bosses, before the list gives
    // back their references.
    RenewDataBase();
    // References are given back in reverse build order.
    for (auto each = going.rbegin(); each != going.rend(); ++each)
        each->view->Release();
}

void PanelList::ForgetPlugIn(PluginID owner) {
    Release([&](const Panel& each) { return each.owner == owner; });
}

void PanelList::Clear() {
    Release([](const Panel&) { return true; });
}

} // namespace host
