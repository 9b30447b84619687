/*
 * Keeps the built panels in build order, each with its owner plug-in, one reference to its view,
 * its open flag and its layout. Lookups by widget ID search the list in order through FindPanel.
 * Show and ClosePanel make the window, attachment and tracking calls in opposite orders. Release
 * closes the matching panels, unlinks them, then drops each one's widgets from the database and
 * releases its view, last built first.
 */
#include "runtime/ui/PanelList.h"

#include "runtime/base/HexID.h"
#include "runtime/objectmodel/Boss.h"
#include "runtime/views/WidgetBuilder.h"
#include "runtime/views/WidgetTree.h"
#include "runtime/views/WidgetTreeAttachment.h"
#include "runtime/windows/TrackingLoop.h"
#include "runtime/windows/WindowList.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/PalettePanelView.h"

#include <stdexcept>

namespace host {

PanelList::PanelList(WindowList& windows, DataBase& dataBase, TrackingLoop& tracking)
    : mWindows(windows), mTracking(tracking), mDataBase(dataBase) {}

PanelList::~PanelList() {
    Clear();
}

void PanelList::Build(const ObjectModel& objects, PluginID owner,
                      const std::vector<WidgetResource>& layouts) {
    // Each layout is checked for a duplicate widget ID before it is built, so a clash throws
    // before anything of it is made.
    for (const WidgetResource& each : layouts) {
        const std::string where = "plug-in " + HexID(owner) + " panel";
        if (Find(each.id))
            throw std::runtime_error(where + " widget " + HexID(each.id) +
                                     ": another panel has this widget ID");
        InterfacePtr<IControlView> view = BuildWidgetTree(objects, mDataBase, each, where);
        // forget hands the tree's reference to the Panel; Release gives it back.
        mPanels.push_back(Panel{owner, view.forget(), false, each});
    }
}

PanelList::Panel* PanelList::FindPanel(WidgetID id) {
    for (Panel& each : mPanels) {
        if (each.view->GetWidgetID() == id)
            return &each;
    }
    return nullptr;
}

// The const overload reuses the mutable search and makes the result const again on return.
const PanelList::Panel* PanelList::FindPanel(WidgetID id) const {
    return const_cast<PanelList*>(this)->FindPanel(id);
}

IControlView* PanelList::Find(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    return panel ? panel->view : nullptr;
}

std::vector<WidgetID> PanelList::IDs() const {
    std::vector<WidgetID> ids;
    for (const Panel& each : mPanels)
        ids.push_back(each.view->GetWidgetID());
    return ids;
}

const WidgetResource* PanelList::LayoutOf(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    return panel ? &panel->layout : nullptr;
}

PMPoint PanelList::ResizeByUser(WidgetID id, const PMPoint& wanted) {
    const Panel* panel = FindPanel(id);
    if (!panel)
        return PMPoint(0.0, 0.0);
    // Only a palette panel's view may change the wanted size. For example, a palette whose view
    // limits width to 300 would turn a wanted (500, 200) into (300, 200); any other panel takes
    // (500, 200).
    const auto* palette = dynamic_cast<const PalettePanelView*>(panel->view);
    const PMPoint size = palette ? palette->ConstrainDimensions(wanted) : wanted;
    // The view is resized whether or not the panel is open.
    panel->view->Resize(size, kTrue);
    return size;
}

UID PanelList::GetUID(WidgetID id) const {
    const Panel* panel = FindPanel(id);
    // The UID is asked of the database each time, so it changes to kInvalidUID once the panel's
    // boss is taken out.
    return panel ? mDataBase.GetUID(panel->view) : kInvalidUID;
}

void PanelList::TakeOutOfDataBase(WidgetID id) {
    if (const Panel* panel = FindPanel(id))
        mDataBase.Drop(mDataBase.GetUID(panel->view));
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
    // The window opens before the widgets are attached, the reverse of ClosePanel.
    mWindows.Open(panel->view);
    AttachWidgetTree(panel->view);
    return true;
}

void PanelList::Close(UID uid) {
    mCloseRequests.push_back(uid);
    for (Panel& each : mPanels) {
        // kInvalidUID is excluded explicitly, so a request for it does not close panels whose
        // bosses have left the database and therefore also answer kInvalidUID.
        if (each.open && uid != kInvalidUID && mDataBase.GetUID(each.view) == uid)
            ClosePanel(each);
    }
}

void PanelList::ClosePanel(Panel& panel) {
    // The tracker's abort runs while the panel is still attached and in its window.
    mTracking.LoseCaptureIn(panel.view);
    // The open flag drops before detaching, and the window is closed last.
    panel.open = false;
    DetachWidgetTree(panel.view);
    mWindows.Close(panel.view);
}

template <class Predicate> void PanelList::Release(Predicate goes) {
    // Matching open panels are closed, in reverse build order, before any is unlinked, so each
    // still has its window and attachment as it closes.
    for (auto each = mPanels.rbegin(); each != mPanels.rend(); ++each) {
        if (goes(*each) && each->open)
            ClosePanel(*each);
    }
    std::vector<Panel> going;
    // Matching panels are moved out of mPanels first, so the list no longer holds them while their
    // trees are dropped and their views released.
    std::erase_if(mPanels, [&](const Panel& each) {
        if (!goes(each))
            return false;
        going.push_back(each);
        return true;
    });
    // Each tree is dropped from the database before its view's reference is released, newest panel
    // first.
    for (auto each = going.rbegin(); each != going.rend(); ++each) {
        DropWidgetTree(mDataBase, each->view);
        each->view->Release();
    }
}

void PanelList::ForgetPlugIn(PluginID owner) {
    Release([&](const Panel& each) { return each.owner == owner; });
    // This runs after the panels are released, so only the plug-in's objects outside them are left
    // to match; objects that are not host Bosses are kept.
    mDataBase.DropWhere([&](const IPMUnknown* boss) {
        const auto* hostBoss = dynamic_cast<const Boss*>(boss);
        return hostBoss && hostBoss->RunsCodeOf(owner);
    });
}

void PanelList::Clear() {
    // A predicate that is true for every panel closes and releases them all; other objects of the
    // database are left where they are.
    Release([](const Panel&) { return true; });
}

} // namespace host
