#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IHandleUtils.h"

namespace host {

// Utility 1665: hands out the handles of the current host's ledger (Host::UI).
class HostHandleUtils : public HostImplementation<IHandleUtils> {
public:
    using HostImplementation::HostImplementation;

    uint64 AcquireHandle() override;
    void ReleaseHandle(uint64 handle) override;
};

} // namespace host
