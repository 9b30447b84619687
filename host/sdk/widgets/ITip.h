#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/text/PMString.h"

// Gives the tool-tip text of a widget.
class ITip : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{7};

    // The tip for the mouse at the screen point; empty for none.
    virtual PMString GetTipText(const PMPoint& mousePoint) = 0;
};
