#pragma once

#include "sdk/base/PMTypes.h"

namespace kx::formatting {

// A point in time that may be missing, as it travels to and from the formatters.
struct OptionalTime {
    bool set = false;
    // Since 1970-01-01 00:00 UTC, negative before; meaningless while not set.
    int64 milliseconds = 0;
};

} // namespace kx::formatting
