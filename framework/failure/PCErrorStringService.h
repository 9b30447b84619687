#pragma once

#include "framework/frame/PlainImplementation.h"
#include "sdk/errors/IErrorStringService.h"

// The module's error-string service: claims the module's own failures and error codes and gives their texts.
class PCErrorStringService : public PlainImplementation<IErrorStringService> {
public:
    explicit PCErrorStringService(IPMUnknown* iBossP) : PlainImplementation(iBossP) {}
};
