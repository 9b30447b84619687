#pragma once

#include "sdk/base/IPMUnknown.h"

// A host object of no particular kind whose references a test can count: an error info to hand around.
class CountedUnknown : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override { ++mRefCount; }
    void Release() const override { --mRefCount; }

    // References taken and not yet given back.
    int RefCount() const { return mRefCount; }

private:
    mutable int mRefCount = 0;
};
