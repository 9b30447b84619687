#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/widgets/VirtualKey.h"

// A key or mouse event, which the host hands to an event handler (264) for the time of one call.
class IEvent {
public:
    enum EventType : uint32 {
        kLButtonDn = 1,
        kLButtonUp = 2,
        kRButtonDn = 3,
        kMouseWheel = 4,
        kKeyDown = 5,
        // A left press that completes a double-click.
        kLButtonDoubleClick = 10,
    };

    virtual ~IEvent() = default;

    virtual EventType GetType() const = 0;
    // Where the mouse was, in screen coordinates.
    virtual PMPoint GetScreenPoint() const = 0;
    // kVirtualNullKey for a mouse event.
    virtual VirtualKey GetVirtualKey() const = 0;
    // The wheel's horizontal and vertical amounts; positive amounts turn towards the start (up, left). The
    // flag is the host's unit option; the stand-in answers the amounts as the event has them.
    virtual PMPoint GetWheelAmounts(bool16 flag) const = 0;
    // The modifier that adds or removes single items (Ctrl) and the one that extends a range (Shift).
    virtual bool16 ToggleModifierPressed() const = 0;
    virtual bool16 ExtendModifierPressed() const = 0;
    // What the handlers tell the window system about the event; 0 at first, 1 when a drag consumed it.
    virtual uint32 GetEventState() const = 0;
    virtual void SetEventState(uint32 state) = 0;
};
