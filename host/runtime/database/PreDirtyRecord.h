#pragma once

#include "sdk/base/IPMUnknown.h"

#include <map>

namespace host {

// What the host saw of PreDirty: how often each object announced a change. Tests make PreDirty fail with
// host::HostCallFaults (kFailingChange).
class PreDirtyRecord {
public:
    void Record(const IPMUnknown* object);
    // The PreDirty calls that named the object.
    int Count(const IPMUnknown* object) const;

private:
    std::map<const IPMUnknown*, int> mCounts;
};

} // namespace host
