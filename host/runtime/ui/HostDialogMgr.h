#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IDialogMgr.h"

namespace host {

// The application's dialog manager (284): makes dialogs through the current host's dialog list.
class HostDialogMgr : public HostImplementation<IDialogMgr> {
public:
    using HostImplementation::HostImplementation;

    IDialog* CreateNewDialog(const ResourceDescriptor& rsrcDescriptor, const uint32& dialogType, bool16 modal,
                             bool16 flag, IPMUnknown* owner) override;
};

} // namespace host
