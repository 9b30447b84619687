/*
 * Paints a static text: the widget background over its content area, then its text data's string
 * from the left edge.
 */
#include "runtime/views/HostStaticTextView.h"

#include "runtime/text/TextAlignment.h"
#include "runtime/views/WidgetPainter.h"
#include "sdk/widgets/ITextControlData.h"

namespace host {

void HostStaticTextView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    painter.Fill(painter.Area(), painter.Colors().background);
    // Without text data only the background is painted.
    if (const InterfacePtr<ITextControlData> text{this})
        painter.Text(painter.Area(), text->GetString(), kTextAlignLeft);
}

} // namespace host
