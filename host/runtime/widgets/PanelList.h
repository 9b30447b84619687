#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/base/IPMUnknown.h"

#include <memory>
#include <vector>

class IControlView;

namespace host {

class DataBase;
class ObjectModel;
class WindowList;

// The panels of the loaded plug-ins, built from their panel layouts when the host loads their resources.
// A panel starts closed (hidden). Showing it opens its window and then shows its view and attaches its
// widgets and its observer; closing it detaches them, hides the view and closes the window
// (WidgetTreeAttachment.h).
//
// The panels are persistent objects of the application's database, which the list keeps: GetUID of a
// panel answers its UID there, from 1 up in the order the panels were built. When panels leave the list,
// or a test takes one out of the database (its UID is then kInvalidUID), the database is made anew and
// the panels that stay get new UIDs in their order.
class PanelList {
public:
    explicit PanelList(WindowList& windows);
    PanelList(const PanelList&) = delete;
    PanelList& operator=(const PanelList&) = delete;
    // Closes the open panels and releases all.
    ~PanelList();

    // Builds the panels, in order. Throws std::runtime_error for a layout that cannot be built or a widget
    // ID that another panel has; the panels built before it stay.
    void Build(const ObjectModel& objects, PluginID owner, const std::vector<WidgetResource>& layouts);

    // Not reference-counted; null when no panel has the widget ID.
    IControlView* Find(WidgetID id) const;
    // kInvalidUID when no panel has the widget ID.
    UID GetUID(WidgetID id) const;
    void TakeOutOfDataBase(WidgetID id);
    bool IsOpen(WidgetID id) const;

    // False when no panel has the widget ID; showing an open panel changes nothing.
    bool Show(WidgetID id);
    // Every request is recorded; a UID that names no open panel (kInvalidUID names none) closes nothing.
    void Close(UID uid);
    // The UIDs that Close was asked for, in order.
    const std::vector<UID>& CloseRequests() const { return mCloseRequests; }

    // Closes and releases the panels of the plug-in (before its module goes), or all.
    void ForgetPlugIn(PluginID owner);
    void Clear();

private:
    struct Panel {
        PluginID owner;
        ClassID boss;
        IControlView* view; // one reference
        bool persistent;
        bool open;
    };

    Panel* FindPanel(WidgetID id);
    const Panel* FindPanel(WidgetID id) const;
    void ClosePanel(Panel& panel);
    template <class Predicate> void Release(Predicate goes);
    void RenewDataBase();

    WindowList& mWindows;
    std::vector<Panel> mPanels;
    std::unique_ptr<DataBase> mDataBase;
    std::vector<UID> mCloseRequests;
};

} // namespace host
