#include "framework/widgets/ApplyIconScale.h"

#include "framework/geometry/CoordinateTolerance.h"
#include "sdk/graphics/IWidgetDrawUtils.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/ViewScale.h"
#include "sdk/objectmodel/UtilsBoss.h"

#include <cmath>

namespace {

// The scale the host's resource for the view is made for, told by its offset from the icon's own ID.
double ResourceScaleOf(int64 iOffset) {
    struct Variant {
        double offset;
        double resourceScale;
    };
    // The 2.5 variant is not told apart here: its views are handled by their scale alone.
    for (const Variant& each : {Variant{12000.0, 1.5}, Variant{6000.0, 2.0}, Variant{18000.0, 3.0}}) {
        if (SameCoordinate(static_cast<double>(iOffset), each.offset))
            return each.resourceScale;
    }
    return 1.0;
}

} // namespace

void ApplyIconScale(const IControlView* iViewP, uint32 iResourceID, PMMatrix& ioMatrix) {
    if (!iViewP)
        return;
    InterfacePtr<IWidgetDrawUtils> utils = UtilsBoss::Query<IWidgetDrawUtils>();
    if (!utils)
        return;
    const double viewScale = ID::os_utils::GetViewScaleFactorReal(iViewP);
    const int64 offset = static_cast<int64>(utils->GetScaledIconResourceID(iResourceID, viewScale)) -
                         static_cast<int64>(iResourceID);
    const double resourceScale = ResourceScaleOf(offset);
    const double realScale = utils->GetViewScaleReal(iViewP);

    double factor = 1.0;
    if (viewScale == 1.25)
        factor = 0.67;
    else if (viewScale == 1.75)
        factor = 0.5;
    else if (viewScale == 2.25)
        factor = 0.4;
    else if (viewScale == 2.75)
        factor = 1.0 / resourceScale;
    else if (viewScale > 1.0)
        factor = realScale - kCoordinateTolerance > resourceScale ? 1.0 / viewScale : 1.0 / realScale;
    ioMatrix.Scale(factor, factor);
}
