#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <string>

namespace host {

class DataBase;
class ObjectModel;

// Builds the widget tree of a layout: a boss per widget, held in the database as soon as it exists (so
// the UIDs follow the layout: each widget before the widgets it holds), its view's Init (widget ID, frame,
// resource ID), visibility, enabling and initial values, its widgets in its panel data; then the
// implementations read their stored data (HandOverStoredData), and then DoPostCreate runs on every widget,
// parents first (ViewTree::ForEach). The root (a panel, a dialog) is hidden before its widgets are added:
// it shows when it opens. The answer holds the root's one reference; the database holds one of each
// widget. Throws std::runtime_error naming the widget (after `where`) that cannot be built: a class that
// is unknown, carries no control view (1537) or lacks the data interface of a value given; a selection
// that names no entry; a widget deeper than kDeepestWidgetTree; stored data that cannot be handed over or
// read. What was built leaves the database and is released again.
InterfacePtr<IControlView> BuildWidgetTree(const ObjectModel& objects, DataBase& dataBase,
                                           const WidgetResource& layout, const std::string& where);

} // namespace host
