#pragma once

#include "framework/formatting/IDateTimeFormatter.h"
#include "sdk/base/PMTypes.h"

class IDTime;
class IGraphicsContext;
class PMRect;
struct PMRGBColor;

// What a time cell shows: the date alone (any kind but 2) or the date and the time of day.
inline constexpr int32 kTimeCellDate = 1;
inline constexpr int32 kTimeCellDateAndTime = 2;

// Draws a time as the module's shared table formatters write it, left-aligned as DrawCellText draws text
// (the row flags and the colour as it takes them). An unset time draws nothing. A formatter that cannot be
// made or fails draws the cell empty and is reported once per paint (ListBoxPaintScope).
void DrawDateTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell,
                      kx::formatting::OptionalTime iTime, uint16 iEnabled, uint16 iSelected,
                      uint16 iEnlargedRows, int32 iFormatKind, const PMRGBColor* iColorP);
// The same for a host time; its 0 is no time.
void DrawIDTimeCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const IDTime& iTime,
                    uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows, int32 iFormatKind,
                    const PMRGBColor* iColorP);
