/*
 * Tests creating and processing commands. TestCommand is registered as the implementation of a
 * test boss and writes each step, with the command state and item count it sees, to a static log.
 * ProcessCommand is expected to run Do and then DoNotify, with DoNotify skipped when Do leaves an
 * error. The tests also cover how the target resolves to the session's workspace and how the item
 * list defaults. SetUp resets the statics because they persist from test to test.
 */
#include "sdk/command/CmdUtils.h"

#include "runtime/database/DataBase.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/Command.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/support/HostOnlyFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// IDs used only by this file's command boss, its implementation and its broadcast.
constexpr ClassID kTestCommandBoss{0x9400};
constexpr ImplementationID kTestCommandImpl{0x9401};
constexpr ProtocolID kCommandProtocol{0x9402};
constexpr ChangeID kCommandChange{0x9403};

// Notes the state and item count it sees in each step; Do leaves the error it is told to; DoNotify
// broadcasts through the session's subject with itself as the sender.
class TestCommand : public Command {
public:
    using Command::Command;

    // Static because the command is created by the host, so a test sets it before processing.
    // SetUp resets it.
    static inline ErrorCode sErrorOfDo = kSuccess;
    static inline std::vector<std::string> sSteps;

protected:
    // The recorded state and count let tests see the state during Do (1) and the default item
    // list.
    void Do() override {
        sSteps.push_back("Do in state " + std::to_string(GetCommandState()) + " with " +
                         std::to_string(GetItemList().Length()) + " items");
        // kSuccess leaves the global error alone, so a command that succeeds never overwrites it.
        if (sErrorOfDo != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(sErrorOfDo);
    }
    void DoNotify() override {
        sSteps.push_back("DoNotify in state " + std::to_string(GetCommandState()));
        // Broadcasts on the session's subject with the command as sender, so observers can read
        // the command's state.
        InterfacePtr<ISubject> subject(GetExecutionContextSession(), ISubject::kDefaultIID);
        subject->Change(kCommandChange, kCommandProtocol, this);
    }
};

class CmdUtilsTest : public HostOnlyFixture {
protected:
    // The implementation is registered before the class that names it is defined.
    // DefineObserverBoss provides the boss behind NewRecordingObserver.
    void SetUp() override {
        HostOnlyFixture::SetUp();
        TestCommand::sErrorOfDo = kSuccess;
        TestCommand::sSteps.clear();
        RecordingObserver::sLog.clear();
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<TestCommand, ICommand>(kTestCommandImpl));
        TheHost().Objects().DefineClass(kTestCommandBoss, "test command",
                                        {{ICommand::kDefaultIID, kTestCommandImpl}});
        DefineObserverBoss(TheHost().Objects());
    }

    // Takes ownership of the created command, and is null for a class that cannot be created.
    static InterfacePtr<ICommand> NewCommand() {
        return InterfacePtr<ICommand>(CmdUtils::CreateCommand(kTestCommandBoss));
    }
};

// The observer sees state 2 during DoNotify, so the command counts as done before observers run.
TEST_F(CmdUtilsTest, RunsDoThenDoNotifyWhoseObserversSeeAFinishedCommand) {
    auto observer = NewRecordingObserver("Observer");
    InterfacePtr<ISubject> subject(GetExecutionContextSession(), ISubject::kDefaultIID);
    subject->AttachObserver(observer.get(), kCommandProtocol, IObserver::kDefaultIID);

    auto command = NewCommand();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_EQ(TestCommand::sSteps,
              (std::vector<std::string>{"Do in state 1 with 1 items", "DoNotify in state 2"}));
    EXPECT_EQ(RecordingObserver::sLog, std::vector<std::string>{"Observer 0x9403 by command in state 2"});
    EXPECT_EQ(command->GetCommandState(), ICommand::kDone);
    subject->DetachObserver(observer.get(), kCommandProtocol, IObserver::kDefaultIID);
}

// With error 7 left by Do, DoNotify never runs, the state stays kNotDone, and the error is still
// pending afterwards.
TEST_F(CmdUtilsTest, ACommandWhoseDoLeftAnErrorDoesNotNotifyIsNotDoneAndLeavesTheErrorPending) {
    TestCommand::sErrorOfDo = 7;
    auto command = NewCommand();
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), 7);
    EXPECT_EQ(TestCommand::sSteps, std::vector<std::string>{"Do in state 1 with 1 items"});
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 7);
}

// Creation alone does not run the command. Releasing it unprocessed logs no step.
TEST_F(CmdUtilsTest, ACommandReleasedUnprocessedNeverRuns) {
    NewCommand().reset();
    EXPECT_TRUE(TestCommand::sSteps.empty());
}

// An unknown class yields null, and processing null returns kFailure rather than running anything.
TEST_F(CmdUtilsTest, NothingRunsWithoutACommand) {
    EXPECT_EQ(CmdUtils::CreateCommand(ClassID{0x9999}), nullptr);
    EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
}

TEST_F(CmdUtilsTest, TheTargetNamesTheSessionsWorkspace) {
    auto command = NewCommand();
    command->SetTarget(ICommand::kSessionWorkspaceTarget);
    const UIDRef target = command->GetTarget();
    ASSERT_TRUE(target.IsValid());
    EXPECT_EQ(target.GetDataBase(), TheHost().GetSessionDataBase());
    InterfacePtr<IWorkspace> workspace(static_cast<IWorkspace*>(
        target.GetDataBase()->Instantiate(target.GetUID(), IWorkspace::kDefaultIID)));
    EXPECT_TRUE(workspace);

    // After the session ends, the same target no longer resolves.
    TheHost().EndSession();
    EXPECT_FALSE(command->GetTarget().IsValid());
}

TEST_F(CmdUtilsTest, KeepsItsName) {
    auto command = NewCommand();
    command->SetName(PMString("Set Something"));
    EXPECT_EQ(command->GetName().GetUTF8String(), "Set Something");
}

// A command given no item list works on its target; one given a list keeps it, even an empty one.
struct ItemListCase {
    const char* name;
    std::optional<int> given;
    int seen;
};

// Without a given list, the command works on one item, its target. Given lists keep their length,
// even 0.
const ItemListCase kItemListCases[] = {
    {"NoneGivenIsTheTarget", std::nullopt, 1},
    {"EmptyStaysEmpty", 0, 0},
    {"TwoStayTwo", 2, 2},
};

class ItemListTest : public CmdUtilsTest, public testing::WithParamInterface<ItemListCase> {};

TEST_P(ItemListTest, IsWhatTheCommandSeesWhileItRuns) {
    const ItemListCase& c = GetParam();
    auto command = NewCommand();
    if (c.given) {
        UIDList items(TheHost().GetSessionDataBase());
        // The UIDs are 1 to n, and only their count is checked.
        for (int i = 0; i < *c.given; ++i)
            items.Append(UID(i + 1));
        command->SetItemList(items);
    }
    CmdUtils::ProcessCommand(command.get());
    EXPECT_EQ(command->GetItemList().Length(), c.seen);
    if (!c.given) {
        // The single default item is the same reference as the target.
        EXPECT_EQ(command->GetItemList().GetRef(0), command->GetTarget());
    }
}

// Each case's name is used as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Cases, ItemListTest, testing::ValuesIn(kItemListCases),
                         [](const testing::TestParamInfo<ItemListCase>& info) { return info.param.name; });

} // namespace
