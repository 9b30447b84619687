#pragma once

#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/widgets/ICursorProvider.h"

// The host's base of cursor providers: the host's default cursor everywhere.
class HOST_API CCursorProvider : public HostImplementation<ICursorProvider> {
public:
    explicit CCursorProvider(IPMUnknown* boss) : HostImplementation(boss) {}

    CursorSpec ChooseCursor(const PMPoint&) override { return CursorSpec(); }
};
