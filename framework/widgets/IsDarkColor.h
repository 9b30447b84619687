#pragma once

// Whether a colour (components 0 to 1, sRGB) looks dark: its CIE lightness L*, on a 0..255 scale and
// rounded, is below 128 (about L* 49.8).
bool IsDarkColor(double iRed, double iGreen, double iBlue);
