#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

// The host's user-interface locale. Its first word holds the language group in the high byte and the
// region in the low byte.
struct PMLocaleId {
    uint16 languageWord = 0;
    uint16 regionWord = 0;
};

class HOST_API WLocaleSetting {
public:
    static PMLocaleId GetLocale();
};
