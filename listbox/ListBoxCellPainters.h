#pragma once

#include "framework/formatting/OptionalTime.h"
#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMReal.h"

class IColorData;
class IDTime;
class IGraphicsContext;
class PMRect;
class PMString;
class PNGArt;
class WideString;

// The painters of the list box's look, which a content's DrawCell uses for its cells and the views for
// titles and disclosure triangles. The row flags are those the rows view hands to DrawCell: a row whose
// enabled flag is 0 is drawn dimmed; selected 1 is a selected row, 2 a pressed title; iEnlargedRows draws
// text in the large interface font. Alignments are kAlignLeft, kAlignCenter or kAlignRight.

// Fills the rectangle with the colour and strokes its outline in the grey (0.0 black); a colour or grey
// with a component below -1e-8 is left out.
void FillCellRGB(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const PMRGBColor& iColor,
                 PMReal iFrameGray);
// FillCellRGB with an RGB colour object's colour; any other colour object, or none, fills nothing.
void FillCellColor(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, IColorData* iColorP,
                   PMReal iFrameGray);
// One line of the translated text, shortened with an ellipsis to the cell less its insets; in the host's
// interface colours, or in the colour given (paled when disabled).
void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const PMString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows,
                  const PMRGBColor* iColorP = nullptr);
void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const WideString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows);
// The time by the shared table formatter, left-aligned: iFormatKind 2 date and time, any other the date.
// An unset time draws nothing.
void DrawDateTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iRect,
                      kx::formatting::OptionalTime iTime, uint16 iEnabled, uint16 iSelected,
                      uint16 iEnlargedRows, int32 iFormatKind, const PMRGBColor* iColorP);
void DrawIDTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const IDTime& iTime,
                    uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, int32 iFormatKind,
                    const PMRGBColor* iColorP);
// The art aligned in the rectangle and centred vertically; iArtScale is the scale its pictures are made for.
void DrawAlignedIcon(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, PNGArt& ioArt,
                     uint16 iAlignment, uint16 iEnabled, float iArtScale);
// The triangle of a child content (iIconID 0: the kit's own) in a 13.0-wide box iOffset + 1.0 right of the
// cell's left edge, its expanded or collapsed form. The rows view passes 0 as iReserved, which changes
// nothing.
void DrawDisclosureTriangle(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, uint32 iIconID,
                            PMReal iOffset, uint16 iEnabled, uint16 iExpanded, int32 iReserved = 0);
