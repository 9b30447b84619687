#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IPanelUtils.h"

namespace host {

// Utility 1666: closes panels of the current host's panel list.
class HostPanelUtils : public HostImplementation<IPanelUtils> {
public:
    using HostImplementation::HostImplementation;

    void ClosePanel(UID panel) override;
};

} // namespace host
