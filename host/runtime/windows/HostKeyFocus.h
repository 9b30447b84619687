#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IKeyFocus.h"

namespace host {

// Application interface 267 over the current host's windows, each of which keeps its holder (WindowList).
class HostKeyFocus : public HostImplementation<IKeyFocus> {
public:
    using HostImplementation::HostImplementation;

    IEventHandler* GetKeyFocusHolder() const override;
    void GiveUpKeyFocus(bool16 flag) override;
    bool16 HandKeyFocusTo(IEventHandler* handler, bool16 flag) override;
};

} // namespace host
