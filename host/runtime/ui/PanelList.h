#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"

#include <vector>

class IControlView;

namespace host {

class DataBase;
class ObjectModel;
class TrackingLoop;
class WindowList;

// The panels of the loaded plug-ins, built from their panel layouts when the host loads their resources.
// A panel starts closed (hidden). Showing it opens its window and then shows its view and attaches its
// widgets and its observer; closing it detaches them, hides the view and closes the window
// (WidgetTreeAttachment.h).
//
// A panel and its widgets are persistent objects of the application's database (the user interface's),
// under UIDs given as the layout is built, which stay the same for the panel's life: a panel that leaves
// takes its widgets (those made at run time and added to it included) out of the database, and the others
// keep theirs. A test may take a panel's own boss out of the database (its UID is then kInvalidUID).
class PanelList {
public:
    PanelList(WindowList& windows, DataBase& dataBase, TrackingLoop& tracking);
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

    // The panels' widget IDs, in the order built.
    std::vector<WidgetID> IDs() const;
    // The layout the panel was built from; null when no panel has the widget ID.
    const WidgetResource* LayoutOf(WidgetID id) const;

    // The user drags the panel to the wanted size (x the width, y the height): a palette panel's view
    // decides the size it takes. Answers that size; (0, 0) when no panel has the widget ID.
    PMPoint ResizeByUser(WidgetID id, const PMPoint& wanted);

    // False when no panel has the widget ID; showing an open panel changes nothing.
    bool Show(WidgetID id);
    // Every request is recorded; a UID that names no open panel (kInvalidUID names none) closes nothing.
    void Close(UID uid);
    // The UIDs that Close was asked for, in order.
    const std::vector<UID>& CloseRequests() const { return mCloseRequests; }

    // Closes and releases the panels of the plug-in (before its module goes), or all. Whatever else of the
    // database runs the plug-in's code (a widget made at run time and never added to a panel) goes too.
    void ForgetPlugIn(PluginID owner);
    void Clear();

private:
    struct Panel {
        PluginID owner;
        IControlView* view; // one reference
        bool open;
        WidgetResource layout;
    };

    Panel* FindPanel(WidgetID id);
    const Panel* FindPanel(WidgetID id) const;
    void ClosePanel(Panel& panel);
    template <class Predicate> void Release(Predicate goes);

    WindowList& mWindows;
    // A gesture in a panel that closes ends with it.
    TrackingLoop& mTracking;
    std::vector<Panel> mPanels;
    DataBase& mDataBase;
    std::vector<UID> mCloseRequests;
};

} // namespace host
