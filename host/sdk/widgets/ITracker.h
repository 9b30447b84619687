#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 291: follows one mouse gesture on a control view, from the press to the release.
class ITracker : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{291};
};
