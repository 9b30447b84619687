/*
 * Counts calls per object pointer; an object never recorded counts zero.
 */
#include "runtime/database/PreDirtyRecord.h"

namespace host {

void PreDirtyRecord::Record(const IPMUnknown* object) {
    ++mCounts[object];
}

int PreDirtyRecord::Count(const IPMUnknown* object) const {
    auto found = mCounts.find(object);
    return found != mCounts.end() ? found->second : 0;
}

} // namespace host
