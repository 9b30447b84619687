#pragma once

#include "sdk/base/IPMUnknown.h"

class IControlView;

// The application's panel manager (on the application object): the panels of every plug-in, built from
// the panel layouts of their resources when the host loads them.
class IPanelMgr : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{40};

    // The view of the panel with the widget ID, not reference-counted; null when there is none.
    virtual IControlView* GetPanelFromWidgetID(WidgetID id) const = 0;
};
