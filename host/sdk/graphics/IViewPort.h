#pragma once

#include "sdk/base/IPMUnknown.h"

// The host's view port: the surface that a view draws into. Its drawing operations are its interface
// IGraphicsPort (5637); the interface ID of the view port itself is the host's choice.
class IViewPort : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{5636};
};
