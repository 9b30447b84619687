#pragma once

#include "sdk/base/IPMUnknown.h"

// Utility 1666: closes panels.
class IPanelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1666};

    // Closes the panel with the UID; a UID that names no panel closes nothing.
    virtual void ClosePanel(UID panel) = 0;
};
