#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/selection/IDocumentContextUtils.h"

namespace host {

// Utility 91170. The context of an open document is its boss.
class HostDocumentContextUtils : public HostImplementation<IDocumentContextUtils> {
public:
    using HostImplementation::HostImplementation;

    IPMUnknown* QueryDocumentContext(const IDataBase* dataBase) const override;
};

} // namespace host
