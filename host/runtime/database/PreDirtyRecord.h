#pragma once

#include "sdk/base/IPMUnknown.h"

#include <map>

namespace host {

// What the host saw of PreDirty: how often each object announced a change. Tests make PreDirty fail with
// a code of their choice.
class PreDirtyRecord {
public:
    void Record(const IPMUnknown* object);
    // The PreDirty calls that named the object.
    int Count(const IPMUnknown* object) const;

    // While the code is not kSuccess, every PreDirty records nothing and leaves the code pending as the
    // host's global error.
    void SetFailure(ErrorCode code);
    ErrorCode GetFailure() const;

private:
    std::map<const IPMUnknown*, int> mCounts;
    ErrorCode mFailure = kSuccess;
};

} // namespace host
