#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/selection/ISelectionUtils.h"

namespace host {

// Utility 90371: a document context's selection target is its document's (IDocumentSelection).
class HostSelectionUtils : public HostImplementation<ISelectionUtils> {
public:
    using HostImplementation::HostImplementation;

    IPMUnknown* QuerySelectionTarget(const IPMUnknown* context) const override;
};

} // namespace host
