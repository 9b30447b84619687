#pragma once

#include "sdk/document/IDocument.h"
#include "sdk/objectmodel/HostImplementation.h"

namespace host {

// The document boss's face. The document keeps nothing of its own: its database is the one that holds
// its boss.
class HostDocument : public HostImplementation<IDocument> {
public:
    using HostImplementation::HostImplementation;

    IDataBase* GetDocDataBase() const override;
};

} // namespace host
