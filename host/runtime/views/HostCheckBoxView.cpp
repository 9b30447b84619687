/*
 * Paints a check box: the whole area filled with the background, then a square box at the left
 * edge, centred vertically. Inside the box goes a stroked tick when the state is selected or a
 * filled bar when it is mixed. The label is drawn left-aligned to the right of the box, after a
 * gap.
 */
#include "runtime/views/HostCheckBoxView.h"

#include "runtime/text/TextAlignment.h"
#include "runtime/views/WidgetPainter.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"

#include <cmath>

namespace host {

namespace {

// Between the box and the label.
constexpr PMReal kLabelGap = 5.0;

} // namespace

void HostCheckBoxView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    const PMRect area = painter.Area();
    painter.Fill(area, painter.Colors().background);

    constexpr PMReal side = WidgetPainter::kBoxSide;
    // The floor keeps the box on whole units: if the area were 20 high and the side 12, the box
    // would start 4 below the top.
    const PMReal top = area.Top() + std::floor((area.Height() - side) / 2);
    const PMReal left = area.Left();
    painter.Box(PMRect(left, top, left + side, top + side), painter.Colors().field);
    const InterfacePtr<ITriStateControlData> state(this);
    if (state && state->GetState() == ITriStateControlData::kSelected)
        painter.StrokeInk(
            {PMPoint(left + 2.5, top + 5.5), PMPoint(left + 4.5, top + 7.5), PMPoint(left + 8.5, top + 3.5)},
            1.5);
    else if (state && state->GetState() == ITriStateControlData::kMixed)
        painter.FillInk(PMRect(left + 3, top + 5, left + side - 3, top + 7));

    if (const InterfacePtr<ITextControlData> label{this})
        painter.Text(PMRect(left + side + kLabelGap, area.Top(), area.Right(), area.Bottom()),
                     label->GetString(), kTextAlignLeft);
}

} // namespace host
