/*
 * Holds two compile-time sets of widget greys, the bright and the dark one. CurrentWidgetColors
 * picks between them on every call, so a change of look shows on the next lookup.
 */
#include "runtime/graphics/colors/WidgetColors.h"

#include "sdk/graphics/DVUtils.h"

namespace host {

namespace {

// Level 255 maps to 1.0, the brightest grey.
constexpr PMReal GreyLevel(int level) {
    return level / 255.0;
}

constexpr WidgetColors kBright{GreyLevel(240), GreyLevel(255), GreyLevel(225), GreyLevel(200), GreyLevel(122),
                               GreyLevel(190), GreyLevel(225), GreyLevel(160), GreyLevel(205)};
constexpr WidgetColors kDark{GreyLevel(83),  GreyLevel(50), GreyLevel(110), GreyLevel(70), GreyLevel(150),
                             GreyLevel(105), GreyLevel(65), GreyLevel(130), GreyLevel(95)};

} // namespace

const WidgetColors& CurrentWidgetColors() {
    return dv_utils::IsUIInterfaceBright() ? kBright : kDark;
}

} // namespace host
