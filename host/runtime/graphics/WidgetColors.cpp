/*
 * Holds two fixed sets of widget greys, built at compile time as levels over 255. It hands back
 * the bright or the dark set according to the UI look at the moment of each call.
 */
#include "runtime/graphics/WidgetColors.h"

#include "sdk/graphics/DVUtils.h"

namespace host {

namespace {

constexpr PMReal Level(int level) {
    return level / 255.0;
}

constexpr WidgetColors kBright{Level(240), Level(255), Level(225), Level(200), Level(122),
                               Level(190), Level(225), Level(160), Level(205)};
constexpr WidgetColors kDark{Level(83),  Level(50), Level(110), Level(70), Level(150),
                             Level(105), Level(65), Level(130), Level(95)};

} // namespace

const WidgetColors& CurrentWidgetColors() {
    return dv_utils::IsUIInterfaceBright() ? kBright : kDark;
}

} // namespace host
