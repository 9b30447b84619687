/*
 * Builds colours from unit or 0..255 components and computes isDark once, at construction, with
 * IsDarkColor. IsDarkColor decodes sRGB to linear light, weights it into relative luminance and
 * maps that to CIE lightness.
 */
#include "framework/widgets/SCColor.h"

#include <cmath>

namespace {

constexpr double kLevels = 255.0;

} // namespace

SCColor::SCColor(double iRed, double iGreen, double iBlue)
    : red(iRed), green(iGreen), blue(iBlue), isDark(IsDarkColor(iRed, iGreen, iBlue) ? 1 : 0), isValid(1) {}

SCColor::SCColor(int16 iGray) : SCColor(iGray, iGray, iGray) {}

// Each level is divided by 255, so 255 gives 1.0 and 51 gives 0.2; levels outside 0..255 are not
// clamped.
SCColor::SCColor(int16 iRed, int16 iGreen, int16 iBlue)
    : SCColor(iRed / kLevels, iGreen / kLevels, iBlue / kLevels) {}

void SCColor::Clear() {
    *this = SCColor();
}

void SCColor::Scale(double iFactor) {
    if (!isValid)
        return;
    red *= iFactor;
    green *= iFactor;
    blue *= iFactor;
}

namespace {

// sRGB decoding (IEC 61966-2-1).
double Linear(double iComponent) {
    return iComponent <= 0.04045 ? iComponent / 12.92 : std::pow((iComponent + 0.055) / 1.055, 2.4);
}

// CIE L* from relative luminance.
double Lightness(double iLuminance) {
    constexpr double kEpsilon = 0.008856451679035631;
    constexpr double kKappa = 903.2962962962963;
    const double f = iLuminance > kEpsilon ? std::cbrt(iLuminance) : (iLuminance * kKappa + 16.0) / 116.0;
    return 116.0 * f - 16.0;
}

} // namespace

bool IsDarkColor(double iRed, double iGreen, double iBlue) {
    // The three weights add up to about 1, so white gives luminance 1, L* 100 and 255 on the
    // rounded scale, which is not dark.
    const double luminance =
        0.222491598 * Linear(iRed) + 0.71688606 * Linear(iGreen) + 0.060621486 * Linear(iBlue);
    // Truncated as a double: components far out of range must not overflow an integer.
    return std::trunc(Lightness(luminance) * 2.55 + 0.5) < 128.0;
}
