/*
 * Fills the panel's whole area with the look's background colour, painting through a WidgetPainter
 * for the update region.
 */
#include "runtime/views/HostPanelView.h"

#include "runtime/views/WidgetPainter.h"

namespace host {

void HostPanelView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    painter.Fill(painter.Area(), painter.Colors().background);
}

} // namespace host
