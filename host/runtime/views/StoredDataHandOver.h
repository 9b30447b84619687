#pragma once

#include "runtime/resources/WidgetResource.h"
#include "sdk/widgets/IControlView.h"

#include <string>
#include <vector>

namespace host {

class DataBase;

// A widget of a layout as the builder made it: its resource, its view (held by the tree) and the place
// that errors name.
struct BuiltWidget {
    const WidgetResource* layout;
    IControlView* view;
    std::string where;
};

// The last step of building a layout, once every widget of it exists and has its UID: for each widget, in
// the order of the layout, and each implementation of its class that the layout gives stored data, in the
// order of the class, the host writes the values into a stream (the transfers of StoredValue::Kind) and
// hands it to the persistence function of the implementation's factory record, which reads it with the
// implementation's own ReadWrite. Throws std::runtime_error naming the widget and implementation when the
// class has no such implementation, its record has no persistence function, a UID value names a widget
// the layout has not (or has more than once), or the reader failed: it left an error pending (the error is
// taken back; a read past the end is kEndOfStreamError) or left bytes unread.
void HandOverStoredData(const std::vector<BuiltWidget>& widgets, const DataBase& dataBase);

} // namespace host
