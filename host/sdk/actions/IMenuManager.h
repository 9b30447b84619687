#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/WindowSystemTypes.h"
#include "sdk/text/PMString.h"

class IControlView;

// Interface 53764 of the application's action manager: the menus.
class IMenuManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{53764};

    // Shows the menu with the path (its entries' actions go to the widget) at a screen point; clickPoint is
    // the screen point of the click that asked for it. flag and sysRect (may be null) are the host's
    // placement options.
    virtual void PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint,
                           bool16 flag, IControlView* widget, const SysRect* sysRect) = 0;
};
