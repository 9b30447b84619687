#pragma once

#include "sdk/base/IPMUnknown.h"

// A plug-in's service that tells the host which errors are its own and gives their texts.
class IErrorStringService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{6};
};
