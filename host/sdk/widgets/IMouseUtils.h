#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"

class IEvent;

// Utility 91172: the host's mouse utilities.
class IMouseUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{91172};

    // Where the mouse is, in screen coordinates.
    virtual PMPoint GetGlobalMouseLocation() const = 0;
    virtual bool16 IsMouseButtonDown() const = 0;
    // Whether the press becomes a drag (the user moves far enough while holding the button).
    virtual bool16 PressBecomesDrag(IEvent* event) = 0;
    // Whether a drag and drop is under way.
    virtual bool16 IsDragging() const = 0;
};
