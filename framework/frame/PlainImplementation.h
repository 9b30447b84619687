#pragma once

#include "sdk/base/IPMUnknown.h"

// The IPMUnknown answers of every implementation that implements a host interface directly: the boss
// holds the one reference count of all its implementations, so the boss answers for this one too.
// ID 306 names the boss itself (with a reference added); every other ID is the boss's to answer. Without a
// boss there is nothing to answer.
IPMUnknown* PlainQueryInterface(IPMUnknown* iBossP, PMIID iIID);

template <class Interface> class PlainImplementation : public Interface {
public:
    explicit PlainImplementation(IPMUnknown* iBossP) : mBoss(iBossP) {}
    virtual ~PlainImplementation() = default;
    PlainImplementation(const PlainImplementation&) = delete;
    PlainImplementation& operator=(const PlainImplementation&) = delete;

    IPMUnknown* QueryInterface(PMIID iIID) const override { return PlainQueryInterface(mBoss, iIID); }
    void AddRef() const override {
        if (mBoss)
            mBoss->AddRef();
    }
    void Release() const override {
        if (mBoss)
            mBoss->Release();
    }

private:
    // Not counted: the boss owns the implementation, not the reverse.
    IPMUnknown* mBoss;
};
