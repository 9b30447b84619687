#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/text/PMString.h"

// A tool-tip text that depends on where the mouse is, which an implementation of the plug-in may add to an
// icon button's boss.
class ISCTipTextProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{0x81C25};

    // The tip for the mouse at the screen point; empty for none.
    virtual PMString GetTipText(const PMPoint& iMousePoint) = 0;
};
