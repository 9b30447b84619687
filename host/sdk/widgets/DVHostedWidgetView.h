#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IControlView.h"

class IPMStream;

// The host's base of every widget view. Views that store data of their own override ReadWrite and call
// the base's first, so that the host's part of the widget data comes first in the stream.
//
// A view starts enabled and visible with widget ID 0. The host records each enable, show and hide in its
// widget log, which tests and the demo host read.
class HOST_API DVHostedWidgetView : public HostImplementation<IControlView> {
public:
    explicit DVHostedWidgetView(IPMUnknown* boss) : HostImplementation(boss) {}

    // The host keeps no widget data of its own in this stand-in.
    virtual void ReadWrite(IPMStream*, ImplementationID) {}

    void SetWidgetID(WidgetID id) override;
    WidgetID GetWidgetID() const override;
    void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) override;
    bool16 IsEnabled() const override;
    void Show(bool16 show = kTrue) override;
    void Hide() override;
    bool16 IsVisible() const override;

private:
    WidgetID mWidgetID;
    bool16 mEnabled = kTrue;
    bool16 mVisible = kTrue;
};
