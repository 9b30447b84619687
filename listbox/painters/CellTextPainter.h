#pragma once

#include "sdk/base/PMTypes.h"

class IGraphicsContext;
class PMRect;
class PMString;
class WideString;
struct PMRGBColor;

// Draws a cell's text in one line, translated, 3 in from the cell's left and 1 from its right, shortened
// with an ellipsis to that width and placed by the alignment (kAlignLeft, kAlignCenter or kAlignRight).
// The font is the host's large interface font for enlarged rows, else its normal one. Without a colour the
// host's interface colours tell the row's state: disabled text for a row that is not enabled, else the
// pressed title's text (selected 2, what the title strip passes), the selected row's text (1) or ordinary
// text. A colour is taken as it is, moved 40 % of the way to white for a row that is not enabled.
// Nothing is drawn for a text that translates to nothing; without the host's interface fonts the painting
// ends silently.
void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const PMString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows,
                  const PMRGBColor* iColorP = nullptr);
// A plain text, drawn as it stands (never taken for a string key).
void DrawCellText(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, const WideString& iText,
                  uint16 iAlignment, uint16 iEnabled, uint16 iSelected, uint16 iEnlargedRows);
