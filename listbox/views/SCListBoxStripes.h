#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMRGBColor.h"

// How the rows view stripes its rows: the default greys, or two colours of the client's once it set either.
struct SCListBoxStripes {
    // 1: the first row has stripe flag 0; 0: it has stripe flag 1.
    uint32 parity = 1;
    PMRGBColor color1{1.0, 1.0, 1.0};
    PMRGBColor color2{1.0, 1.0, 1.0};
    uint16 custom = 0;

    // The stripe flag of a list-box row.
    uint8 FlagOf(int32 iListBoxRow) const {
        const auto row = static_cast<uint32>(iListBoxRow);
        return static_cast<uint8>(parity != 0 ? row & 1U : ~row & 1U);
    }
};
