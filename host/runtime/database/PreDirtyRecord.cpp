#include "runtime/database/PreDirtyRecord.h"

namespace host {

void PreDirtyRecord::Record(const IPMUnknown* object) {
    ++mCounts[object];
}

int PreDirtyRecord::Count(const IPMUnknown* object) const {
    auto found = mCounts.find(object);
    return found != mCounts.end() ? found->second : 0;
}

void PreDirtyRecord::SetFailure(ErrorCode code, int succeeding) {
    mFailure = code;
    mSucceeding = succeeding;
}

ErrorCode PreDirtyRecord::TakeOutcome() {
    if (mFailure == kSuccess)
        return kSuccess;
    if (mSucceeding > 0) {
        --mSucceeding;
        return kSuccess;
    }
    return mFailure;
}

} // namespace host
