#pragma once

#include "sdk/base/IPMUnknown.h"

namespace host {

// The host's own interface on a document's boss: the document's selection target, made when it is first
// asked for and kept while the document is open.
class IDocumentSelection : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{43};

    // With a reference added; null when the selection target's boss cannot be built.
    virtual IPMUnknown* QuerySelectionTarget() = 0;
};

} // namespace host
