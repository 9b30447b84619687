/*
 * Checks HostCallFaults, a switch that counts or fails host calls such as interface lookups and
 * changes (pre-dirties and processed commands). Count only counts; Fail fails the nth call of its
 * kind once; FailFrom fails the nth call and every later one; Off stops both and sets the counts
 * back to 0. A fault can answer a missing interface, leave an error code pending, throw
 * HostCallThrow or fail a change. The fixture registers a command class whose Do counts its runs,
 * and TearDown switches faults off and clears the global error so that neither carries into the
 * next test.
 */
#include "runtime/errors/HostCallFaults.h"

#include "runtime/database/PreDirtyRecord.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/command/Command.h"
#include "sdk/database/PreDirty.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "tests/support/CountedUnknown.h"
#include "tests/support/HostOnlyFixture.h"

#include <vector>

namespace {

using host::HostCallFault;
using host::HostCallFaults;
using host::HostCallKind;

constexpr ClassID kFaultsCommandBoss{0x9C00};
constexpr ImplementationID kFaultsCommandImpl{0x9C01};
constexpr ErrorCode kSweepError = 0x9C02;

class RanCommand : public Command {
public:
    using Command::Command;
    // Counts Do calls across all instances; SetUp sets it back to 0.
    static inline int sRuns = 0;

protected:
    void Do() override { ++sRuns; }
};

class HostCallFaultsTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        RanCommand::sRuns = 0;
        // Registers the implementation and a class that answers ICommand with it, so
        // CmdUtils::CreateCommand can make kFaultsCommandBoss.
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<RanCommand, ICommand>(kFaultsCommandImpl));
        TheHost().Objects().DefineClass(kFaultsCommandBoss, "faults command",
                                        {{ICommand::kDefaultIID, kFaultsCommandImpl}});
    }
    void TearDown() override {
        HostCallFaults::Off();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
        HostOnlyFixture::TearDown();
    }

    // Three lookups of the session's subject; whether each answered.
    static std::vector<bool> ThreeLookups() {
        ISession* session = GetExecutionContextSession();
        std::vector<bool> answered;
        // Each InterfacePtr built from the session is one interface lookup, so the loop makes
        // exactly three.
        for (int i = 0; i < 3; ++i)
            answered.push_back(InterfacePtr<ISubject>(session).get() != nullptr);
        return answered;
    }
};

TEST_F(HostCallFaultsTest, CountsLookupsAndChangesButNotTheBossItselfNorWhileOff) {
    ISession* session = GetExecutionContextSession();
    // The command is made before counting starts, so the lookups inside CreateCommand are not
    // counted.
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kFaultsCommandBoss));
    HostCallFaults::Count();
    ThreeLookups();
    { const InterfacePtr<IPMUnknown> boss(session, IID_IUNKNOWN); }
    EXPECT_EQ(HostCallFaults::Counted(HostCallKind::kInterfaceLookup), 3);
    CountedUnknown boss, object;
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    CmdUtils::ProcessCommand(command.get());
    // One change comes from the PreDirty and one from processing the command.
    EXPECT_EQ(HostCallFaults::Counted(HostCallKind::kChange), 2);
    EXPECT_EQ(RanCommand::sRuns, 1);
    EXPECT_FALSE(HostCallFaults::Fired());

    HostCallFaults::Off();
    ThreeLookups();
    // After Off the counts read 0, and new lookups are not counted.
    EXPECT_EQ(HostCallFaults::Counted(HostCallKind::kInterfaceLookup), 0);
}

// One lookup fault: what each of the three lookups answers and which global error code is left.
struct LookupFaultCase {
    const char* name;
    HostCallFault fault;
    std::vector<bool> answered;
    ErrorCode pending;
};

class HostCallLookupFaultTest : public HostCallFaultsTest,
                                public testing::WithParamInterface<LookupFaultCase> {};

TEST_P(HostCallLookupFaultTest, FailsTheSecondLookupAloneAndOnce) {
    HostCallFaults::Fail(GetParam().fault, 2, kSweepError);
    EXPECT_EQ(ThreeLookups(), GetParam().answered);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), GetParam().pending);
    EXPECT_TRUE(HostCallFaults::Fired());
    // The failed lookup is still counted.
    EXPECT_EQ(HostCallFaults::Counted(HostCallKind::kInterfaceLookup), 3);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // Fail fires only once, so with the code cleared all three lookups answer again.
    EXPECT_EQ(ThreeLookups(), (std::vector<bool>{true, true, true})) << "only once";
}

// kMissingInterface makes the second lookup give nil and leaves no error code; kPendingError lets
// it answer but leaves kSweepError set.
const LookupFaultCase kLookupFaultCases[] = {
    {"MissingInterfaceAnswersNil", HostCallFault::kMissingInterface, {true, false, true}, kSuccess},
    {"PendingErrorAnswersAndLeavesTheCode", HostCallFault::kPendingError, {true, true, true}, kSweepError},
};

// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Faults, HostCallLookupFaultTest, testing::ValuesIn(kLookupFaultCases),
                         [](const testing::TestParamInfo<LookupFaultCase>& info) { return info.param.name; });

TEST_F(HostCallFaultsTest, FailingFromTheSecondLookupFailsEveryLaterOneUntilOff) {
    HostCallFaults::FailFrom(HostCallFault::kMissingInterface, 2);
    EXPECT_EQ(ThreeLookups(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(HostCallFaults::Fired());
    HostCallFaults::Off();
    EXPECT_EQ(ThreeLookups(), (std::vector<bool>{true, true, true}));
}

TEST_F(HostCallFaultsTest, AThrowingCallThrowsAtItsLookupAlone) {
    ISession* session = GetExecutionContextSession();
    // Only the second lookup throws HostCallThrow; the first and third go through, and no error
    // code is set.
    HostCallFaults::Fail(HostCallFault::kThrowingCall, 2);
    EXPECT_NO_THROW(InterfacePtr<ISubject>{session});
    EXPECT_THROW(InterfacePtr<ISubject>{session}, host::HostCallThrow);
    EXPECT_NO_THROW(InterfacePtr<ISubject>{session});
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// The lookup that answers a new object's interface throws: the object made for it goes again.
TEST_F(HostCallFaultsTest, AThrowingLookupOfANewObjectLeavesNoObjectBehind) {
    const int before = host::ObjectModel::LiveBossCount();
    HostCallFaults::Fail(HostCallFault::kThrowingCall, 1);
    EXPECT_THROW(CmdUtils::CreateCommand(kFaultsCommandBoss), host::HostCallThrow);
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), before);
}

TEST_F(HostCallFaultsTest, AFailingChangeFailsThePreDirtyOrTheCommandItNames) {
    CountedUnknown boss, object;
    HostCallFaults::Fail(HostCallFault::kFailingChange, 2, kSweepError);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    PreDirty(&boss, &object, ImplementationID{0}, kTrue);
    // The second PreDirty failed, so only the first was recorded for the object.
    EXPECT_EQ(TheHost().PreDirties().Count(&object), 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSweepError);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    // Fail starts counting afresh, so change 1 is the next one: processing the command, since
    // making it takes lookups, not changes.
    HostCallFaults::Fail(HostCallFault::kFailingChange, 1, kSweepError);
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kFaultsCommandBoss));
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSweepError);
    EXPECT_EQ(RanCommand::sRuns, 0);
    // The failed command did not run and stays not done, so it can be processed again.
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSweepError);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // The fault fired once, so the second attempt runs Do.
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_EQ(RanCommand::sRuns, 1);
}

TEST(HostCallFaultsLifeTest, AHostThatGoesSwitchesItOff) {
    {
        host::Host host;
        HostCallFaults::Fail(HostCallFault::kMissingInterface, 1);
    }
    // Destroying the first Host switched the faults off, so this Host's lookup answers and nothing
    // is counted.
    host::Host host;
    EXPECT_TRUE(InterfacePtr<ISubject>(GetExecutionContextSession()));
    EXPECT_EQ(HostCallFaults::Counted(HostCallKind::kInterfaceLookup), 0);
}

} // namespace
