#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"

#include <string>

namespace host {

class ObjectModel;

// Builds the widget tree of a layout: a boss per widget, its view's Init (widget ID, frame, resource ID),
// visibility, enabling and initial values, its widgets in its panel data; then DoPostCreate on every
// widget, parents first (ViewTree::ForEach). The root (a panel, a dialog) is hidden before its widgets are
// added: it shows when it opens. The answer holds the root's one reference. Throws
// std::runtime_error naming the widget (after `where`) that cannot be built: a class that is unknown,
// carries no control view (1537) or lacks the data interface of a value given; a selection that names no
// entry; a widget deeper than kDeepestWidgetTree. What was built is released again.
InterfacePtr<IControlView> BuildWidgetTree(const ObjectModel& objects, const WidgetResource& layout,
                                           const std::string& where);

} // namespace host
