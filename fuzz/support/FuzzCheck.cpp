/*
 * Prints the property that broke to standard error and aborts the process.
 */
#include "fuzz/support/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Check(bool iHolds, std::string_view iWhat) {
    if (iHolds)
        return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(iWhat.size()), iWhat.data());
    std::abort();
}

} // namespace fuzz
