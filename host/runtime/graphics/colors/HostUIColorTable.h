#pragma once

#include "sdk/graphics/IUIColorTable.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// Session interface 8707, over the host's interface colours (InterfaceColors.h).
class HostUIColorTable : public HostImplementation<IUIColorTable> {
public:
    using HostImplementation::HostImplementation;

    bool16 GetUIColor(int32 colorCode, PMRGBColor& oColor) const override;
};

} // namespace host
