#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMRGBColor.h"

// Session interface 8707: the colours of the host's user interface by their code, in the UI's current
// look (bright or dark). The text drawing of StringUtils takes its colour codes from the same table.
class IUIColorTable : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{8707};

    // Fills the colour of the code and answers kTrue; black and kFalse for a code the host has no colour
    // of.
    virtual bool16 GetUIColor(int32 colorCode, PMRGBColor& oColor) const = 0;
};
