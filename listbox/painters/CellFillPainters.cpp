/*
 * Paints a cell's background: the public painters check the context, turn their colour argument
 * into an optional fill and hand it to FillAndOutline, which fills and then strokes the rectangle
 * on the context's graphics port.
 */
#include "listbox/painters/CellFillPainters.h"

#include "listbox/painters/CellPainterChecks.h"
#include "listbox/painters/SavedGraphicsState.h"
#include "sdk/graphics/IColorData.h"

#include <optional>

namespace {

constexpr PMReal kComponentTolerance = 1e-8;

bool Counts(PMReal iValue) {
    // The tolerance lets a component that rounding left just below zero still count, while clearly
    // negative values mark it absent.
    return iValue >= -kComponentTolerance;
}

std::optional<PMRGBColor> FillColorOf(const PMRGBColor& iColor) {
    if (Counts(iColor.red) && Counts(iColor.green) && Counts(iColor.blue))
        return iColor;
    return std::nullopt;
}

// An object's colour as red, green and blue. An RGB object with fewer than three components names no
// colour: reading past them would read outside the object.
std::optional<PMRGBColor> FillColorOf(const IColorData* iColorP) {
    if (!iColorP || iColorP->GetColorSpace() != kColorSpaceRGB)
        return std::nullopt;
    const std::vector<PMReal>& components = iColorP->GetColorComponents();
    // Example: an RGB object holding only two components yields no fill, so the cell is at most
    // outlined.
    if (components.size() < 3)
        return std::nullopt;
    return FillColorOf(PMRGBColor{components[0], components[1], components[2]});
}

void FillAndOutline(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                    const std::optional<PMRGBColor>& iFill, PMReal iFrameGray) {
    const bool outlined = Counts(iFrameGray);
    // Returning before the port is asked means a cell with nothing to paint never ends the
    // painting through RequireGraphicsPort.
    if (!iFill && !outlined)
        return;
    const InterfacePtr<IGraphicsPort> port = RequireGraphicsPort(iGraphicsContextP);
    const SavedGraphicsState saved(*port);
    // The fill comes first so that the outline is drawn over its edge.
    if (iFill) {
        port->SetRGBColor(iFill->red, iFill->green, iFill->blue);
        port->FillRect(iRect);
    }
    if (outlined) {
        port->SetGray(iFrameGray);
        port->StrokeRect(iRect);
    }
}

} // namespace

void FillCellRGB(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const PMRGBColor& iColor,
                 PMReal iFrameGray) {
    CheckGraphicsContextArgument(iGraphicsContextP, 306);
    FillAndOutline(iGraphicsContextP, iRect, FillColorOf(iColor), iFrameGray);
}

void FillCellColor(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, IColorData* iColorP,
                   PMReal iFrameGray) {
    CheckGraphicsContextArgument(iGraphicsContextP, 349);
    FillAndOutline(iGraphicsContextP, iRect, FillColorOf(iColorP), iFrameGray);
}
