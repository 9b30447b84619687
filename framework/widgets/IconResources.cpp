#include "framework/widgets/IconResources.h"

#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/PMReal.h"
#include "sdk/graphics/ViewScale.h"

#include <array>

namespace {

constexpr uint32 kDarkPNGOffset = 5;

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
    oResourceScale = 1.0f;
    const PMReal viewScale = ID::os_utils::GetViewScaleFactorReal(iViewP);
    for (const ScaledVariant& each : kScaledVariants) {
        if (viewScale == each.viewScales[0] || viewScale == each.viewScales[1]) {
            oResourceScale = each.resourceScale;
            return iResourceID + each.offset;
        }
    }
    return iResourceID;
}
