#include "framework/widgets/SCColor.h"

#include "framework/widgets/IsDarkColor.h"

namespace {

constexpr double kLevels = 255.0;

} // namespace

SCColor::SCColor(double iRed, double iGreen, double iBlue)
    : red(iRed), green(iGreen), blue(iBlue), isDark(IsDarkColor(iRed, iGreen, iBlue) ? 1 : 0), isValid(1) {}

SCColor::SCColor(int16 iGray) : SCColor(iGray, iGray, iGray) {}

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
