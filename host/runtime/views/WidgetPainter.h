#pragma once

#include "runtime/graphics/colors/WidgetColors.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/PMRect.h"

#include <initializer_list>

class PMString;

namespace host {

// How the host's own widget views paint, one Draw per kind of widget: simply and always the same way,
// through the view port's graphics port and StringUtils' text drawing, in the view's content coordinates,
// dimmed when the view or a parent is disabled. Each widget paints its own ground: nothing erases before
// a Draw. Nothing is painted outside the view's area: shapes are cut to it (a stroke that would leave it
// is left out) and texts shortened to its width; only a text in an area lower than its line reaches
// beyond, where the paint step's clip cuts it. Without a graphics port nothing is painted.
class WidgetPainter {
public:
    // The side of a check box's box, which is as high as a line of the normal interface font.
    static constexpr PMReal kBoxSide = 12.0;

    WidgetPainter(IControlView* view, IViewPort* viewPort, HRGN updateRegion);

    // The view's frame in its content coordinates.
    const PMRect& Area() const { return mArea; }
    // Whether the view and every parent are enabled.
    bool Enabled() const { return mEnabled; }
    const WidgetColors& Colors() const { return mColors; }

    void Fill(const PMRect& rect, PMReal gray);
    // Filled, with an outline one unit wide just inside the rectangle (dimmed when disabled).
    void Box(const PMRect& rect, PMReal fill);
    // In the colour of the text: ordinary, or disabled.
    void FillInk(const PMRect& rect);
    // A line through the points in the colour of the text.
    void StrokeInk(std::initializer_list<PMPoint> points, PMReal lineWidth);
    // The text translated and shortened to the rectangle's width, in the normal interface font and the
    // colour of the text, its line centred vertically (StringUtils::PMDrawString).
    void Text(const PMRect& rect, const PMString& text, uint16 alignment);

private:
    // Whether a stroke through the points paints nothing outside the area.
    bool WithinArea(std::initializer_list<PMPoint> points, PMReal lineWidth) const;
    // The interface colour code of the text.
    int32 TextColor() const;
    void UseInk();

    InterfacePtr<IGraphicsPort> mPort;
    AGMGraphicsContextWith mContext;
    PMRect mArea;
    bool mEnabled;
    const WidgetColors& mColors;
};

} // namespace host
