#pragma once

#include "runtime/resources/JsonReading.h"
#include "runtime/resources/WidgetResource.h"

namespace host {

// "panels": [{"widgetID", "class", "frame", "rsrcID", "data", "widgets"}]
WidgetResource ReadPanelLayout(const json_reading::Json& panel, const std::string& where);
// "dialogs": [{"resourceID", "widgetID", "class", "frame", "rsrcID", "data", "widgets"}]
DialogResource ReadDialogLayout(const json_reading::Json& dialog, const std::string& where);

} // namespace host
