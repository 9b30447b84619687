/*
 * Finds a widget anywhere under an open panel's control data. A panel that is not open gives null
 * control data, and that case fails with the same runtime_error as a missing widget, naming both
 * IDs in hex.
 */
#include "PanelWidget.h"

#include "DemoContext.h"

#include "runtime/base/HexID.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"

#include <stdexcept>

IControlView* PanelWidget(DemoContext& context, WidgetID panel, WidgetID widget) {
    const InterfacePtr<IPanelControlData> widgets(context.host.UI().Panels().Find(panel));
    IControlView* view = widgets ? widgets->FindWidget(widget, 9999) : nullptr;
    if (!view)
        throw std::runtime_error("panel " + host::HexID(panel) + " shows no widget " + host::HexID(widget));
    return view;
}
