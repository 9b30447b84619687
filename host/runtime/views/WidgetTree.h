#pragma once

#include "runtime/database/DataBase.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

namespace host {

// Calls visit(IControlView*) for the widget and every widget it holds (its panel data 1543), each
// widget before the widgets it holds, in the order of the panel data. The views carry no reference.
template <class Visit> void ForEachWidget(IControlView* widget, Visit visit) {
    visit(widget);
    const InterfacePtr<IPanelControlData> panel(widget);
    for (int32 i = 0; panel && i < panel->Length(); ++i)
        ForEachWidget(panel->GetWidget(i), visit);
}

// The database lets go of the widget and of every widget it holds (those made at run time and added to
// it included); the tree itself holds them still.
inline void DropWidgetTree(DataBase& dataBase, IControlView* root) {
    ForEachWidget(root, [&](IControlView* widget) { dataBase.Drop(dataBase.GetUID(widget)); });
}

} // namespace host
