#pragma once

#include "sdk/graphics/PMRGBColor.h"
#include "sdk/graphics/PMReal.h"

class IColorData;
class IGraphicsContext;
class PMRect;

// Paints a cell's box: filled with the colour and outlined in the grey level (0 black, 1 white, with the
// port's line width). Negative values (below -1e-8) leave the fill, or the outline, out: the colour counts
// only when all three of its components do. With neither, the port is not even asked for.
void FillCellRGB(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, const PMRGBColor& iColor,
                 PMReal iFrameGray);
// The same, filled with a host colour object's colour when it is an RGB colour (colour space 5, its first
// three components); a null object or another colour space is only outlined.
void FillCellColor(IGraphicsContext* iGraphicsContextP, const PMRect& iRect, IColorData* iColorP,
                   PMReal iFrameGray);
