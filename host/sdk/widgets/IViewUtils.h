#pragma once

#include "sdk/base/IPMUnknown.h"

class IDocument;

// Utility 118846: the host's view utilities.
class IViewUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{118846};

    // The document of the front window, not reference-counted; null when no document is open.
    virtual IDocument* GetFrontDocument() const = 0;
};
