#include "runtime/views/HostDropDownListView.h"

#include "runtime/text/TextAlignment.h"
#include "runtime/views/WidgetPainter.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"

#include <cmath>

namespace host {

namespace {

// Between the box and the text.
constexpr PMReal kTextMargin = 4.0;
// The part at the right end that holds the arrow, and the arrow: a triangle of this many rows, each one
// unit shorter at both ends than the row above.
constexpr PMReal kArrowPart = 16.0;
constexpr int kArrowRows = 4;

} // namespace

void HostDropDownListView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    const PMRect area = painter.Area();
    painter.Box(area, painter.Colors().field);

    constexpr PMReal arrowWidth = 2 * kArrowRows - 1;
    const PMReal arrowLeft = area.Right() - kArrowPart + std::floor((kArrowPart - arrowWidth) / 2);
    const PMReal arrowTop = area.Top() + std::floor((area.Height() - kArrowRows) / 2);
    for (int row = 0; row < kArrowRows; ++row)
        painter.FillInk(
            PMRect(arrowLeft + row, arrowTop + row, arrowLeft + arrowWidth - row, arrowTop + row + 1));

    const InterfacePtr<IDropDownListController> dropDown(this);
    const InterfacePtr<IStringListControlData> entries(this);
    const int32 selected = dropDown ? dropDown->GetSelected() : IDropDownListController::kNoSelection;
    if (entries && selected >= 0 && selected < entries->Length())
        painter.Text(PMRect(area.Left() + kTextMargin, area.Top(), area.Right() - kArrowPart, area.Bottom()),
                     entries->GetString(selected), kTextAlignLeft);
}

} // namespace host
