#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IEventHandler.h"

// The host's base of event handlers: it handles no event and cannot have the key focus. As it goes it
// takes the key focus from itself, so the application never names a handler that is gone.
class HOST_API CEventHandler : public HostImplementation<IEventHandler> {
public:
    explicit CEventHandler(IPMUnknown* boss) : HostImplementation(boss) {}
    ~CEventHandler() override;

    bool16 LButtonDn(IEvent* event) override;
    bool16 LButtonUp(IEvent* event) override;
    bool16 RButtonDn(IEvent* event) override;
    bool16 MouseWheel(IEvent* event) override;
    bool16 KeyDown(IEvent* event) override;
    // The stand-in's window system takes no event: not handled.
    bool16 PlatformEvent(IEvent* event) override;
    bool16 CanHaveKeyFocus() const override;
};
