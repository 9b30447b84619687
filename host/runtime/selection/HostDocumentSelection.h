#pragma once

#include "runtime/selection/IDocumentSelection.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// Holds one reference to the document's selection target (a kSelectionTargetBoss) until the document
// goes.
class HostDocumentSelection : public HostImplementation<IDocumentSelection> {
public:
    using HostImplementation::HostImplementation;
    ~HostDocumentSelection() override;

    IPMUnknown* QuerySelectionTarget() override;

private:
    IPMUnknown* mTarget = nullptr;
};

} // namespace host
