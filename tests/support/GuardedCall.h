#pragma once

#include "framework/failure/GuardedEntry.h"

#include <optional>

// The fixture with a guard held for the whole test, as when the host calls the module: a throw is not
// reported as one outside every guard. The guard comes after the fixture's set-up, which puts the guard
// depth back to zero, and goes before its tear-down.
template <class Fixture> class GuardedCall : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        mGuard.emplace();
    }

    void TearDown() override {
        mGuard.reset();
        Fixture::TearDown();
    }

    // Not a guarded entry point any more: a throw now is reported as a bug.
    void LeaveGuard() { mGuard.reset(); }

private:
    std::optional<SCFailGuard> mGuard;
};
