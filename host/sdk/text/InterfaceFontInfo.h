#pragma once

#include "sdk/base/PMTypes.h"

// The host's interface fonts by number.
inline constexpr int32 kInterfaceFontNormal = 263;
inline constexpr int32 kInterfaceFontLarge = 265;

// One of the host's interface fonts, as the session's font provider (340) answers it and the text
// drawing of StringUtils takes it. The host measures and draws text by the font's number alone.
struct InterfaceFontInfo {
    int32 fontID = kInterfaceFontNormal;

    constexpr bool operator==(const InterfaceFontInfo&) const = default;
};
