#pragma once

#include "tests/support/HostOnlyFixture.h"
#include "tests/support/ModuleState.h"

// HostOnlyFixture with the module's globals put back to their values at load, before and after the test.
class HostFixture : public HostOnlyFixture {
protected:
    void SetUp() override {
        ResetModuleState();
        HostOnlyFixture::SetUp();
    }

    void TearDown() override {
        HostOnlyFixture::TearDown();
        ResetModuleState();
    }
};
