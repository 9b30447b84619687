/*
 * Chooses icon resource IDs for the UI's brightness and the view's scale, reports how the UI looks
 * to a view, loads PNG art, and scales a drawing matrix so that a scaled resource appears at its
 * 1x size. The variant table links each pair of view scales to an ID offset and to the scale its
 * pictures are made for. SelectScaledIconID reads the table by view scale, and ResourceScaleOf
 * reads it by offset.
 */
#include "framework/widgets/IconResources.h"

#include "framework/frame/PlugInState.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/IWidgetDrawUtils.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PMReal.h"
#include "sdk/graphics/PNGArt.h"
#include "sdk/graphics/ViewScale.h"
#include "sdk/objectmodel/UtilsBoss.h"

#include <array>
#include <cmath>

namespace {

// Added to an icon's ID in a dark UI, so resource 100 becomes 105.
constexpr uint32 kDarkPNGOffset = 5;

// viewScales holds the two host view scales a variant serves, offset is added to the icon's ID,
// and resourceScale is the scale the variant's pictures are made for.
struct ScaledVariant {
    PMReal viewScales[2];
    uint32 offset;
    float resourceScale;
};

// The view scales that each variant serves, compared exactly: the host offers only these.
constexpr std::array<ScaledVariant, 4> kScaledVariants{{
    {{1.25, 1.5}, 12000, 1.5f},
    {{1.75, 2.0}, 6000, 2.0f},
    {{2.25, 2.5}, 24000, 2.5f},
    {{2.75, 3.0}, 18000, 3.0f},
}};

} // namespace

uint32 SelectThemedIconID(uint32 iResourceID) {
    return dv_utils::IsUIInterfaceBright() ? iResourceID : iResourceID + kDarkPNGOffset;
}

uint32 SelectScaledIconID(uint32 iResourceID, const IControlView* iViewP, float& oResourceScale) {
    if (!iViewP)
        return iResourceID;
    // The scale is reset only when there is a view, so a view scale missing from the table answers
    // 1.0 together with the ID itself.
    oResourceScale = 1.0f;
    const PMReal viewScale = ID::os_utils::GetViewScaleFactorReal(iViewP);
    for (const ScaledVariant& each : kScaledVariants) {
        // A view at 1.75 matches the second entry, so ID 100 becomes 6100 with resource scale 2.0.
        if (viewScale == each.viewScales[0] || viewScale == each.viewScales[1]) {
            oResourceScale = each.resourceScale;
            return iResourceID + each.offset;
        }
    }
    return iResourceID;
}

SCUILook GetUILook(const IControlView* iViewP) {
    // The view's scale factor is narrowed from PMReal to float.
    return SCUILook{!dv_utils::IsUIInterfaceBright(),
                    static_cast<float>(ID::os_utils::GetViewScaleFactorReal(iViewP))};
}

bool LoadIconArt(const IGraphicsContext* iContextP, uint32 iResourceID, PNGArt& oArt) {
    if (!iContextP || iResourceID == 0)
        return false;
    return oArt.SetRsrc(kOwnPlugInID, iResourceID, kFalse, kFalse, 1.0, 1.0) != kFalse;
}

namespace {

// The scale the host's resource for the view is made for, told by its offset from the icon's own ID.
double ResourceScaleOf(int64 iOffset) {
    for (const ScaledVariant& each : kScaledVariants) {
        // The 2.5 variant is not told apart here: its views are handled by their scale alone.
        if (each.resourceScale != 2.5f && iOffset == static_cast<int64>(each.offset))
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
    // The offset is computed in 64 bits, so a host ID below the icon's gives a negative offset
    // instead of wrapping.
    const int64 offset = static_cast<int64>(utils->GetScaledIconResourceID(iResourceID, viewScale)) -
                         static_cast<int64>(iResourceID);
    // An offset missing from the table, including 0 for an unscaled resource, gives 1.0.
    const double resourceScale = ResourceScaleOf(offset);
    const double realScale = utils->GetViewScaleReal(iViewP);

    double factor = 1.0;
    // The quarter-step scales use fixed factors. Other scales above 1 divide by the view scale
    // when the real scale exceeds the resource's, and by the real scale otherwise. For example,
    // view 2.0 with real scale 2.0 and a 2.0 resource gives 0.5.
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
