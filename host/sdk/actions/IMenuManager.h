#pragma once

#include "sdk/base/IPMUnknown.h"
#include "sdk/graphics/PMPoint.h"
#include "sdk/graphics/PMReal.h"
#include "sdk/graphics/WindowSystemTypes.h"
#include "sdk/text/PMString.h"

// Interface 53764 of the application's action manager: the menus. A menu is named by its path; an entry
// names an action and a position in the menu. An entry under "<path>:-" is a separator of the menu "<path>".
class IMenuManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{53764};

    // Shows the menu with the path at a screen point; clickPoint is the screen point of the click that
    // asked for it, widget (may be null) the object the entries' actions receive. flag and sysRect (may be
    // null) are the host's placement options.
    virtual void PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint,
                           bool16 flag, IPMUnknown* widget, const SysRect* sysRect) = 0;
    // Adds an entry of the action to the menu at the position. The four options are the host's and change
    // nothing here.
    virtual void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, uint32 option1,
                             uint32 option2, uint32 option3, uint32 option4) = 0;
    // Removes the action's entry from the menu.
    virtual void RemoveMenuItem(const PMString& menuPath, ActionID action) = 0;
    // Removes the action's entries from every menu.
    virtual void RemoveMenuItem(ActionID action) = 0;
};
