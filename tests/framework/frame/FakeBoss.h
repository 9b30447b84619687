#pragma once

#include "sdk/base/IPMUnknown.h"

#include <map>
#include <vector>

// A boss that a test builds by hand: it holds the one reference count, answers 306 with itself and the
// interfaces it was offered, and remembers every other interface ID it was asked for.
class FakeBoss : public IPMUnknown {
public:
    void Offer(PMIID iIID, IPMUnknown* iInterfaceP) { mInterfaces[iIID] = iInterfaceP; }

    IPMUnknown* QueryInterface(PMIID iIID) const override {
        if (iIID == IID_IUNKNOWN) {
            AddRef();
            return const_cast<FakeBoss*>(this);
        }
        mAsked.push_back(iIID);
        const auto found = mInterfaces.find(iIID);
        if (found == mInterfaces.end())
            return nullptr;
        AddRef();
        return found->second;
    }
    void AddRef() const override { ++mRefCount; }
    void Release() const override { --mRefCount; }

    // References taken and not yet given back.
    int RefCount() const { return mRefCount; }
    const std::vector<PMIID>& AskedIIDs() const { return mAsked; }

private:
    std::map<PMIID, IPMUnknown*> mInterfaces;
    mutable std::vector<PMIID> mAsked;
    mutable int mRefCount = 0;
};
