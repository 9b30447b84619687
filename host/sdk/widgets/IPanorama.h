#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1554: holds the scroll offset of a view and moves the view's contents.
class IPanorama : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1554};
};
