#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/widgets/CursorShape.h"

// Interface 9: chooses the mouse cursor over a widget and the widgets it holds that carry no provider of
// their own.
class ICursorProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{9};

    // The cursor for the mouse at the screen point; an empty one for the host's default.
    virtual CursorSpec ChooseCursor(const PMPoint& screenPoint) = 0;
};
