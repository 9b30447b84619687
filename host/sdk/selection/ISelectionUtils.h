#pragma once

#include "sdk/base/IPMUnknown.h"

// Utility 90371: selections.
class ISelectionUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{90371};

    // The selection target of a document context (IDocumentContextUtils), with a reference added; the
    // same object for the context as long as its document is open. Null for anything else.
    virtual IPMUnknown* QuerySelectionTarget(const IPMUnknown* context) const = 0;
};
