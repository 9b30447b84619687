#pragma once

#include "sdk/actions/IMenuManager.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The menu manager (53764): the current host's menus (UserInterface::Menus). A pop-up is recorded in the
// log of pop-ups and opened (MenuList::Open), so that a test or the demo chooses from it.
class HostMenuManager : public HostImplementation<IMenuManager> {
public:
    using HostImplementation::HostImplementation;

    void PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint, bool16 flag,
                   IPMUnknown* widget, const SysRect* sysRect) override;
    void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, uint32 option1,
                     uint32 option2, uint32 option3, uint32 option4) override;
    void RemoveMenuItem(const PMString& menuPath, ActionID action) override;
    void RemoveMenuItem(ActionID action) override;
};

} // namespace host
