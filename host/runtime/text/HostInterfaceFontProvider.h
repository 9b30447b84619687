#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/text/IInterfaceFontProvider.h"

namespace host {

// Session interface 340: the interface fonts of TextMetrics.h.
class HostInterfaceFontProvider : public HostImplementation<IInterfaceFontProvider> {
public:
    using HostImplementation::HostImplementation;

    InterfaceFontInfo GetInterfaceFontInfo(int32 fontID) const override;
};

} // namespace host
