#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/HostArt.h"
#include "sdk/graphics/ImageRecord.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/InterfaceFontInfo.h"

class PMString;

// Interface 5637 of a view port: its drawing operations, in the coordinates of the view being drawn.
// Colour, line width and the current path belong to the graphics state, which SaveState pushes and
// RestoreState pops; a path is built with NewPath, MoveTo and LineTo and painted by Stroke. Text is drawn
// with StringUtils::PMDrawString, which places it and sets its colour before it calls ShowText.
class IGraphicsPort : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{5637};

    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    // Components from 0 to 1.
    virtual void SetRGBColor(PMReal red, PMReal green, PMReal blue) = 0;
    // 0 is black, 1 white.
    virtual void SetGray(PMReal gray) = 0;
    virtual void SetLineWidth(PMReal width) = 0;

    virtual void FillRect(const PMRect& rect) = 0;
    // The rectangle's outline in the current colour and line width.
    virtual void StrokeRect(const PMRect& rect) = 0;

    virtual void NewPath() = 0;
    virtual void MoveTo(PMReal x, PMReal y) = 0;
    virtual void LineTo(PMReal x, PMReal y) = 0;
    virtual void Stroke() = 0;

    // Draws the text in the current colour and the font, the left end of its baseline at (x, y). Each
    // UTF-16 unit takes the fixed advance of the font (the host's text metrics, StringUtils.h).
    virtual void ShowText(PMReal x, PMReal y, const PMString& text, const InterfaceFontInfo& font) = 0;

    // Draws the pixels that the record describes, its pixel (0, 0) mapped through the matrix.
    virtual void DrawImage(const ImageRecord& image, const PMMatrix& matrix) = 0;
    // Draws a picture of the host's art; dimmed for a disabled control.
    virtual void DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) = 0;
};
