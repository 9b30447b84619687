#pragma once

#include "sdk/base/PMTypes.h"

// A colour of the widgets and the list box: three components from 0 to 1 that know whether they look
// dark. A default colour is no colour (isValid 0).
struct SCColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    uint8 isDark = 0;
    uint8 isValid = 0;

    SCColor() = default;
    // The components as they are.
    SCColor(double iRed, double iGreen, double iBlue);
    // A grey level 0..255 on all three components.
    explicit SCColor(int16 iGray);
    // Levels 0..255.
    SCColor(int16 iRed, int16 iGreen, int16 iBlue);

    // No colour: every field 0.
    void Clear();
    // Multiplies the components of a colour; isDark stays as it was. No colour stays none.
    void Scale(double iFactor);
};

// Whether a colour (components 0 to 1, sRGB) looks dark: its CIE lightness L*, on a 0..255 scale and
// rounded, is below 128 (about L* 49.8).
bool IsDarkColor(double iRed, double iGreen, double iBlue);
