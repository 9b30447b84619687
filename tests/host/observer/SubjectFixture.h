/*
 * Gives each observer test a fresh host that has the recording observers' boss class and a boss
 * class whose only interface is the host's subject, plus one such subject held in mSubject. SetUp
 * must define both classes before creating the subject, and TearDown releases the subject before
 * the host is torn down.
 */
#pragma once

#include "runtime/observer/HostSubject.h"
#include "sdk/observer/ISubject.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/support/HostOnlyFixture.h"

inline constexpr ClassID kSubjectBoss{0x9510};
inline constexpr ProtocolID kProtocol{0x7000};
inline constexpr ProtocolID kOtherProtocol{0x7001};

// A fresh host with the recording observers and a boss of a class that carries only the host's subject.
class SubjectFixture : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // sLog is static and shared by every RecordingObserver, so without this step lines from
        // earlier tests would remain.
        RecordingObserver::sLog.clear();
        DefineObserverBoss(TheHost().Objects());
        TheHost().Objects().DefineClass(kSubjectBoss, "test subject",
                                        {{ISubject::kDefaultIID, host::kHostSubjectImpl}});
        // A fatal failure in SetUp keeps the test body from running.
        mSubject.reset(CreateObject<ISubject>(kSubjectBoss));
        ASSERT_TRUE(mSubject);
    }

    void TearDown() override {
        // Released while the host the subject was made in still stands.
        mSubject.reset();
        HostOnlyFixture::TearDown();
    }

    static const std::vector<std::string>& Log() { return RecordingObserver::sLog; }

    // Tests may reset this themselves to make the subject go.
    InterfacePtr<ISubject> mSubject;
};
