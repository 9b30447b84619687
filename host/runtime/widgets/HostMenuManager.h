#pragma once

#include "sdk/actions/IMenuManager.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The menu manager (53764): records each pop-up menu in the current host's log of pop-ups.
class HostMenuManager : public HostImplementation<IMenuManager> {
public:
    using HostImplementation::HostImplementation;

    void PopUpMenu(const PMString& menuPath, const PMPoint& where, const PMPoint& clickPoint, bool16 flag,
                   IControlView* widget, const SysRect* sysRect) override;
};

} // namespace host
