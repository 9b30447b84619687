#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IWidgetParent.h"

namespace host {

// Answers from the parent link that the widget's view keeps (ViewTree).
class HostWidgetParent : public HostImplementation<IWidgetParent> {
public:
    using HostImplementation::HostImplementation;

    IPMUnknown* GetParent() const override;
    IPMUnknown* QueryParentFor(PMIID iid) const override;
};

} // namespace host
