#pragma once

#include "runtime/Host.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/errors/ErrorLogRecorder.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/observer/ObserverLedger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

// A fresh host per test with no alerts and no log lines; at the end every boss made during the test
// must be gone again, and none may have gone while still attached as an observer to a live subject. Tests of
// the host alone use it as it is; tests of the module use HostFixture.
class HostOnlyFixture : public testing::Test {
protected:
    void SetUp() override {
        host::AlertRecorder::Clear();
        host::ErrorLogRecorder::Clear();
        host::ObserverLedger::ClearRecords();
        mLiveBossesAtStart = host::ObjectModel::LiveBossCount();
        mHost = std::make_unique<host::Host>();
    }

    void TearDown() override {
        // The host releases its session, its error state and the objects they hold.
        mHost.reset();
        EXPECT_EQ(host::ObjectModel::LiveBossCount(), mLiveBossesAtStart) << "a boss outlived the test";
        EXPECT_THAT(host::ObserverLedger::GoneWhileAttached(), testing::IsEmpty())
            << "a boss went while still attached as an observer";
        host::ObserverLedger::ClearRecords();
        host::AlertRecorder::Clear();
        host::ErrorLogRecorder::Clear();
    }

    host::Host& TheHost() { return *mHost; }

private:
    std::unique_ptr<host::Host> mHost;
    int mLiveBossesAtStart = 0;
};
