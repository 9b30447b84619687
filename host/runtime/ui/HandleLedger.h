#pragma once

#include "sdk/base/PMTypes.h"

#include <set>

namespace host {

// The handles of utility 1665 that are out, so that tests see each one given back.
class HandleLedger {
public:
    uint64 Acquire();
    void Release(uint64 handle);
    std::size_t OutCount() const { return mOut.size(); }

private:
    std::set<uint64> mOut;
    uint64 mNext = 1;
};

} // namespace host
