/*
 * Gives each list-box painter declared in ListBoxCellPainters.h a definition whose parameters are
 * all unnamed, so every argument, including the graphics context and rectangle, goes unread.
 */
#include "listbox/ListBoxCellPainters.h"

// Not built yet: every painter below draws nothing.

void FillCellRGB(IGraphicsContext*, const PMRect&, const PMRGBColor&, PMReal) {}

void FillCellColor(IGraphicsContext*, const PMRect&, IColorData*, PMReal) {}

// The null default for the colour comes from the header declaration; a definition must not repeat
// it.
void DrawCellText(IGraphicsContext*, const PMRect&, const PMString&, uint16, uint16, uint16, uint16,
                  const PMRGBColor*) {}

// Unlike the PMString overload, this one takes no colour.
void DrawCellText(IGraphicsContext*, const PMRect&, const WideString&, uint16, uint16, uint16, uint16) {}

void DrawDateTimeCell(IGraphicsContext*, const PMRect&, kx::formatting::OptionalTime, uint16, uint16, uint16,
                      int32, const PMRGBColor*) {}

void DrawIDTimeCell(IGraphicsContext*, const PMRect&, const IDTime&, uint16, uint16, uint16, int32,
                    const PMRGBColor*) {}

void DrawAlignedIcon(IGraphicsContext*, const PMRect&, PNGArt&, uint16, uint16, float) {}

// The default of 0 for the last parameter is given only in the header.
void DrawDisclosureTriangle(IGraphicsContext*, const PMRect&, uint32, PMReal, uint16, uint16, int32) {}
