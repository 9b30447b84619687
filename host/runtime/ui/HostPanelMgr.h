#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanelMgr.h"

namespace host {

// The application's panel manager: answers from the current host's panel list.
class HostPanelMgr : public HostImplementation<IPanelMgr> {
public:
    using HostImplementation::HostImplementation;

    IControlView* GetPanelFromWidgetID(WidgetID id) const override;
};

} // namespace host
