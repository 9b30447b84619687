#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/IPMUnknown.h"

// The host's base of implementations that derive from a host class (CObserver, Command, ...): the boss
// holds the one reference count, so the three IPMUnknown operations go to the boss.
HOST_API IPMUnknown* HostQueryThroughBoss(const IPMUnknown* boss, PMIID iid);

template <class Interface> class HostImplementation : public Interface {
public:
    explicit HostImplementation(IPMUnknown* boss) : mHostBoss(boss) {}
    virtual ~HostImplementation() = default;
    HostImplementation(const HostImplementation&) = delete;
    HostImplementation& operator=(const HostImplementation&) = delete;

    IPMUnknown* QueryInterface(PMIID iid) const override { return HostQueryThroughBoss(mHostBoss, iid); }
    void AddRef() const override {
        if (mHostBoss)
            mHostBoss->AddRef();
    }
    void Release() const override {
        if (mHostBoss)
            mHostBoss->Release();
    }

protected:
    IPMUnknown* GetBoss() const { return mHostBoss; }

private:
    IPMUnknown* mHostBoss;
};
