#pragma once

#include "runtime/session/SessionData.h"

namespace host {

class Host;

// The real host keeps the widget data of its panels with the session; the stand-in keeps, per panel and
// widget of its layout, the stored data of each implementation that the layout gives stored data (the
// list box's column layout, a panel's size limits, ...). Data that names other widgets by UID (a `uid`
// value in the layout, such as the list box's rows view and its title strip and scroll bars) is not kept:
// those widgets are made anew in each run, under other UIDs.

// Each kept implementation of the built panels writes itself into the data, replacing its entry; entries
// of panels or widgets the host has not (a plug-in not loaded this time) stay. Throws std::runtime_error
// naming the panel, widget and implementation whose writer left an error pending (taken back).
void SaveWidgetData(Host& host, SessionData& data);

// Hands each entry to its widget's implementation, panel by panel in the order built, widgets in the order
// of the layout, as its persistence function reads. Entries the host has no kept implementation for are
// left alone. Throws std::runtime_error naming the panel, widget and implementation whose reader left an
// error pending (taken back) or bytes unread; the implementations before it have read theirs.
void LoadWidgetData(Host& host, const SessionData& data);

} // namespace host
