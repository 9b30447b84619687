// The text drawing of StringUtils: placing, colouring and shortening a line of text by the host's text
// metrics (TextMetrics.h).
#include "sdk/text/StringUtils.h"

#include "runtime/graphics/colors/InterfaceColors.h"
#include "runtime/text/TextAlignment.h"
#include "runtime/text/TextMetrics.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/IGraphicsContext.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/IViewPort.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"

#include <unicode/utf16.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// A text fits a width that it exceeds by no more than this.
constexpr PMReal kFitTolerance = 1e-8;
constexpr char16_t kEllipsis = u'\u2026';

PMReal TextLeft(const PMRect& rect, uint16 alignment, PMReal textWidth) {
    switch (alignment) {
    case host::kTextAlignLeft:
        return rect.Left();
    case host::kTextAlignCenter:
        return rect.Left() + (rect.Width() - textWidth) * 0.5;
    case host::kTextAlignRight:
        return rect.Right() - textWidth;
    default:
        throw std::invalid_argument("PMDrawString: alignment " + std::to_string(alignment) +
                                    " is none of 5 (left), 6 (centred) and 7 (right)");
    }
}

void DrawLine(IGraphicsContext* gc, const PMRect& rect, uint16 alignment, const PMString& text,
              const InterfaceFontInfo& font, const PMRGBColor& color) {
    // A bad alignment is refused whether or not there is anything to draw.
    const PMReal left = TextLeft(rect, alignment, host::TextWidth(text, font));
    if (!gc || text.IsEmpty())
        return;
    const InterfacePtr<IGraphicsPort> port(gc->GetViewPort());
    if (!port)
        return;
    const host::FontMetrics& metrics = host::MetricsOf(font);
    const PMReal baseline = rect.Top() + (rect.Height() - metrics.LineHeight()) * 0.5 + metrics.ascent;
    port->SaveState();
    port->SetRGBColor(color.red, color.green, color.blue);
    port->ShowText(left, baseline, text, font);
    port->RestoreState();
}

} // namespace

namespace StringUtils {

void PMDrawString(IGraphicsContext* gc, const PMRect& rect, uint16 alignment, const PMString& text,
                  const InterfaceFontInfo& font, int32 colorCode, int32 /*option1*/, int32 /*option2*/,
                  int32 /*option3*/) {
    DrawLine(gc, rect, alignment, text, font, host::InterfaceColor(colorCode).value_or(PMRGBColor{}));
}

void PMDrawStringRGB(IGraphicsContext* gc, const PMRect& rect, uint16 alignment, const PMString& text,
                     const InterfaceFontInfo& font, const PMRGBColor& color, int32 /*option1*/,
                     int32 /*option2*/, int32 /*option3*/, int32 /*antiAliasPolicy*/) {
    DrawLine(gc, rect, alignment, text, font, color);
}

void PMEllipsizeString(IGraphicsContext* /*gc*/, PMReal width, PMString& ioText,
                       const InterfaceFontInfo& font, bool16* oShortened, int32 place) {
    if (place != kEllipsizeAtEnd)
        throw std::invalid_argument("PMEllipsizeString: place " + std::to_string(place) +
                                    " is not kEllipsizeAtEnd (0)");
    // Whole advances that fit; NaN for a width that is not a number, which fits nothing.
    const PMReal cells = std::floor((width + kFitTolerance) / host::MetricsOf(font).advance);
    const bool fits = cells >= ioText.CharCount();
    if (!fits) {
        // The units kept beside the ellipsis (cells is below the unit count here, so it is an int32).
        int32 kept = cells >= 2.0 ? static_cast<int32>(cells) - 1 : 0;
        if (kept > 0 && U16_IS_LEAD(ioText[kept - 1]))
            --kept;
        ioText.Remove(kept, ioText.CharCount() - kept);
        if (cells >= 1.0)
            ioText.Append(kEllipsis);
    }
    if (oShortened)
        *oShortened = fits ? kFalse : kTrue;
}

} // namespace StringUtils
