#pragma once

#include "framework/widgets/PCSCIconButtonControlView.h"
#include "sdk/base/IDSpaces.h"

#include <array>

// The sort marks of a list box's title strip: ten icon buttons of the client's panel, the ascending marks of
// the sort keys 1 to 5, then the descending marks of the keys 1 to 5. They are used when the attributes'
// title style is kTitleButtonStyle.
inline constexpr std::array<WidgetID, 10> kTitleButtonWidgetIDs{
    WidgetID{0x81C58}, WidgetID{0x81C59}, WidgetID{0x81C5A}, WidgetID{0x81C5B}, WidgetID{0x81C5C},
    WidgetID{0x81C5D}, WidgetID{0x81C5E}, WidgetID{0x81C5F}, WidgetID{0x81C60}, WidgetID{0x81C61}};
inline constexpr uint32 kTitleButtonStyle = 1;
