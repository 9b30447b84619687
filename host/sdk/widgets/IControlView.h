#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1537: the view of a widget, which draws it and stores its widget data. Enabling and showing
// change the widget alone; they tell no observer.
class IControlView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1537};

    // The widget ID that panels find the widget by; the host sets it from the panel layout.
    virtual void SetWidgetID(WidgetID id) = 0;
    virtual WidgetID GetWidgetID() const = 0;

    // invalidate: whether the widget is redrawn with its new state.
    virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;
    virtual void Show(bool16 show = kTrue) = 0;
    virtual void Hide() = 0;
    virtual bool16 IsVisible() const = 0;
};
