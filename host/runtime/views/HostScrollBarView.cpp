/*
 * Paints a scroll bar. The whole content area is filled in the track colour. When the boss has a
 * scroll-bar value whose maximum is above 0, a thumb is added at a position set by value divided
 * by maximum, drawn dimmed while the widget is disabled.
 */
#include "runtime/views/HostScrollBarView.h"

#include "runtime/views/WidgetPainter.h"
#include "sdk/widgets/IScrollBarValue.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr RsrcID kVerticalBar = 109;
constexpr RsrcID kHorizontalBar = 110;
// The thumb is a quarter of the track long, but not shorter than this (nor longer than the track), and
// this far from the track's sides.
constexpr PMReal kShortestThumb = 16.0;
constexpr PMReal kThumbInset = 2.0;

// A square frame counts as vertical, because only a width strictly greater than the height makes
// it horizontal.
bool IsHorizontal(RsrcID rsrcID, const PMRect& area) {
    if (rsrcID == kVerticalBar || rsrcID == kHorizontalBar)
        return rsrcID == kHorizontalBar;
    return area.Width() > area.Height();
}

} // namespace

void HostScrollBarView::Draw(IViewPort* viewPort, HRGN updateRegion) {
    WidgetPainter painter(this, viewPort, updateRegion);
    const PMRect area = painter.Area();
    painter.Fill(area, painter.Colors().track);

    const InterfacePtr<IScrollBarValue> value(this);
    if (!value || !(value->GetMaximum() > 0.0))
        return;
    const bool horizontal = IsHorizontal(GetRsrcID(), area);
    const PMReal length = horizontal ? area.Width() : area.Height();
    // A track of 200 gives round(50) = 50; a track of 40 gives max(16, 10) = 16; a track of 10
    // caps the thumb at 10.
    const PMReal thumbLength = std::min(length, std::max(kShortestThumb, std::round(length / 4)));
    // With value 775 of 1550 on a 200 track, start is round(150 × 0.5) = 75; values below 0 or
    // above the maximum pin the thumb to an end.
    const PMReal start =
        std::round((length - thumbLength) * std::clamp(value->GetValue() / value->GetMaximum(), 0.0, 1.0));
    PMRect thumb =
        horizontal ? PMRect(area.Left() + start, area.Top(), area.Left() + start + thumbLength, area.Bottom())
                   : PMRect(area.Left(), area.Top() + start, area.Right(), area.Top() + start + thumbLength);
    thumb.Inset(horizontal ? 0.0 : kThumbInset, horizontal ? kThumbInset : 0.0);
    painter.Fill(thumb, painter.Enabled() ? painter.Colors().thumb : painter.Colors().dimmedThumb);
}

} // namespace host
