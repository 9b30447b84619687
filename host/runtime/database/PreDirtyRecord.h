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

    // While the code is not kSuccess, every PreDirty but the next `succeeding` ones records nothing and
    // leaves the code pending as the host's global error.
    void SetFailure(ErrorCode code, int succeeding = 0);
    // What the PreDirty being called meets: kSuccess, or the code it fails with.
    ErrorCode TakeOutcome();

private:
    std::map<const IPMUnknown*, int> mCounts;
    ErrorCode mFailure = kSuccess;
    int mSucceeding = 0;
};

} // namespace host
