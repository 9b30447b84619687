#pragma once

#include "sdk/base/IPMUnknown.h"

// Interface 1553 of dialog-like containers: the Escape key is theirs (it cancels them). Widgets inside such
// a container leave Escape to it.
class IEscapeOwner : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{1553};
};
