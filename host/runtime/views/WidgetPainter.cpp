/*
 * Draws widget parts in a widget's content area. Each drawing call clips or checks against that
 * area, and brackets its colour and line changes in SaveState and RestoreState, so later calls
 * start from the port's previous state. Ink and text colours depend on whether the widget was
 * enabled when the painter was made.
 */
#include "runtime/views/WidgetPainter.h"

#include "runtime/graphics/colors/InterfaceColors.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/ViewTree.h"
#include "sdk/graphics/IViewPort.h"
#include "sdk/text/PMString.h"
#include "sdk/text/StringUtils.h"

#include <algorithm>

namespace host {

namespace {

// The interface colours of ordinary and of disabled text.
constexpr int32 kTextColor = 55;
// Used instead of the ordinary colour whenever the widget is disabled.
constexpr int32 kDisabledTextColor = 15;

// Takes the frame's size, placed at the view's scroll offset, as the rectangle that drawing uses.
PMRect ContentArea(const IControlView* view) {
    const PMRect frame = view->GetFrame();
    const PMPoint offset = ScrollOffsetOf(view);
    return PMRect(offset.X(), offset.Y(), offset.X() + frame.Width(), offset.Y() + frame.Height());
}

} // namespace

// The enable state and colours are read once here, so changes made during a Draw call are not seen
// by that paint.
WidgetPainter::WidgetPainter(IControlView* view, IViewPort* viewPort, HRGN updateRegion)
    : mPort(viewPort), mContext(viewPort, view, updateRegion), mArea(ContentArea(view)),
      mEnabled(ViewTree::EnableState(view)), mColors(CurrentWidgetColors()) {}

// Draws only the part inside the content area; a null port or a rectangle wholly outside paints
// nothing.
void WidgetPainter::Fill(const PMRect& rect, PMReal gray) {
    const PMRect inside = Intersection(rect, mArea);
    if (!mPort || inside.IsEmpty())
        return;
    mPort->SaveState();
    mPort->SetGray(gray);
    mPort->FillRect(inside);
    mPort->RestoreState();
}

void WidgetPainter::Box(const PMRect& rect, PMReal fill) {
    const PMRect inside = Intersection(rect, mArea);
    if (!mPort || inside.IsEmpty())
        return;
    mPort->SaveState();
    mPort->SetGray(fill);
    mPort->FillRect(inside);
    // The frame colour follows the enable state captured at construction.
    mPort->SetGray(mEnabled ? mColors.frame : mColors.dimmedFrame);
    mPort->SetLineWidth(1.0);
    mPort->StrokeRect(inside);
    mPort->RestoreState();
}

void WidgetPainter::FillInk(const PMRect& rect) {
    const PMRect inside = Intersection(rect, mArea);
    if (!mPort || inside.IsEmpty())
        return;
    mPort->SaveState();
    UseInk();
    mPort->FillRect(inside);
    mPort->RestoreState();
}

void WidgetPainter::StrokeInk(std::initializer_list<PMPoint> points, PMReal lineWidth) {
    // The whole stroke is dropped if any point's band leaves the area. With an area of 0..100 and
    // a line width of 1, a point at x = 99.5 reaches 100.5, so nothing is drawn.
    if (!mPort || points.size() == 0 || !WithinArea(points, lineWidth))
        return;
    mPort->SaveState();
    UseInk();
    mPort->SetLineWidth(lineWidth);
    mPort->NewPath();
    mPort->MoveTo(points.begin()->X(), points.begin()->Y());
    // Starts at the second point, because the first one only opened the path.
    for (auto each = points.begin() + 1; each != points.end(); ++each)
        mPort->LineTo(each->X(), each->Y());
    mPort->Stroke();
    mPort->RestoreState();
}

void WidgetPainter::Text(const PMRect& rect, const PMString& text, uint16 alignment) {
    if (!mPort)
        return;
    const PMRect inside = Intersection(rect, mArea);
    PMString shown = text;
    // Translates a copy, so the caller's string is unchanged.
    shown.Translate();
    const InterfaceFontInfo font{kInterfaceFontNormal};
    // The text is shortened to fit the width of the clipped rectangle, not of the given one.
    StringUtils::PMEllipsizeString(&mContext, inside.Width(), shown, font, nullptr,
                                   StringUtils::kEllipsizeAtEnd);
    StringUtils::PMDrawString(&mContext, inside, alignment, shown, font, TextColor(), 0, 0, 0);
}

bool WidgetPainter::WithinArea(std::initializer_list<PMPoint> points, PMReal lineWidth) const {
    // A stroke paints the band of its width right of and below its points.
    return std::all_of(points.begin(), points.end(), [&](const PMPoint& each) {
        const PMRect band(each.X(), each.Y(), each.X() + lineWidth, each.Y() + lineWidth);
        // A band counts as inside only when clipping leaves it unchanged.
        return Intersection(band, mArea) == band;
    });
}

int32 WidgetPainter::TextColor() const {
    return mEnabled ? kTextColor : kDisabledTextColor;
}

void WidgetPainter::UseInk() {
    // A colour that cannot be looked up falls back to a default-constructed PMRGBColor.
    const PMRGBColor ink = InterfaceColor(TextColor()).value_or(PMRGBColor{});
    mPort->SetRGBColor(ink.red, ink.green, ink.blue);
}

} // namespace host
