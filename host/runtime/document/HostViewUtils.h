#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/IViewUtils.h"

namespace host {

// Utility 118846. The front document is the document opened last of those still open.
class HostViewUtils : public HostImplementation<IViewUtils> {
public:
    using HostImplementation::HostImplementation;

    IDocument* GetFrontDocument() const override;
    PMPoint ScreenToContent(const PMPoint& screenPoint, const IControlView* view) const override;
};

} // namespace host
