/*
 * Paints a button: a box in the pressed face colour when its tri-state data reports selected,
 * otherwise in the normal face colour. The label is then centred in the area narrowed by the
 * margin on the left and right only. Without these interfaces the button is drawn unpressed and
 * without text.
 */
#include "runtime/views/HostButtonView.h"

#include "runtime/text/TextAlignment.h"
#include "runtime/views/WidgetPainter.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

namespace host {

namespace {

// Between the box and the label on either side.
constexpr PMReal kLabelMargin = 4.0;

} // namespace

void HostButtonView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    PMRect area = painter.Area();
    const InterfacePtr<ITriStateControlData> state(this);
    const bool pressed = state && state->IsSelected();
    painter.Box(area, pressed ? painter.Colors().pressedFace : painter.Colors().face);
    area.Inset(kLabelMargin, 0);
    if (const InterfacePtr<ITextControlData> label{this})
        painter.Text(area, label->GetString(), kTextAlignCenter);
}

} // namespace host
