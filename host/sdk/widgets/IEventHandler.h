#pragma once

#include "sdk/base/IPMUnknown.h"

class IEvent;

// Interface 264: a widget's handler of keyboard and mouse events. Each event operation answers whether it
// handled (consumed) the event.
class IEventHandler : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{264};

    virtual bool16 LButtonDn(IEvent* event) = 0;
    virtual bool16 LButtonUp(IEvent* event) = 0;
    virtual bool16 RButtonDn(IEvent* event) = 0;
    virtual bool16 MouseWheel(IEvent* event) = 0;
    virtual bool16 KeyDown(IEvent* event) = 0;
    // What the window system does with the event when no widget takes it.
    virtual bool16 PlatformEvent(IEvent* event) = 0;
    // Whether the application's key focus (267) may be handed to this handler.
    virtual bool16 CanHaveKeyFocus() const = 0;
};
