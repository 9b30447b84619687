#pragma once

#include "sdk/base/IDSpaces.h"

#include <cstdio>
#include <string>

namespace host {

// IDs as the resources and the host's messages write them: "0x81C20".
inline std::string HexID(uint32 value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
    return text;
}

template <typename Space> std::string HexID(TypedID<Space> id) {
    return HexID(id.Get());
}

} // namespace host
