#include "sdk/command/CmdUtils.h"

#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/Command.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/support/HostOnlyFixture.h"

#include <string>
#include <vector>

namespace {

constexpr ClassID kTestCommandBoss{0x9400};
constexpr ImplementationID kTestCommandImpl{0x9401};

// Notes the state it sees in each step; Do leaves the error it is told to.
class TestCommand : public Command {
public:
    using Command::Command;

    static inline ErrorCode sErrorOfDo = kSuccess;
    static inline std::vector<std::string> sSteps;

protected:
    void Do() override {
        sSteps.push_back("Do in state " + std::to_string(GetCommandState()));
        if (sErrorOfDo != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(sErrorOfDo);
    }
    void DoNotify() override { sSteps.push_back("DoNotify in state " + std::to_string(GetCommandState())); }
};

class CmdUtilsTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        TestCommand::sErrorOfDo = kSuccess;
        TestCommand::sSteps.clear();
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<TestCommand>(kTestCommandImpl));
        TheHost().Objects().DefineClass(kTestCommandBoss, "test command",
                                        {{ICommand::kDefaultIID, kTestCommandImpl}});
    }
};

TEST_F(CmdUtilsTest, RunsDoThenDoNotifyAndEndsDone) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_EQ(TestCommand::sSteps, (std::vector<std::string>{"Do in state 1", "DoNotify in state 2"}));
    EXPECT_EQ(command->GetCommandState(), ICommand::kDone);
}

TEST_F(CmdUtilsTest, ACommandWhoseDoLeftAnErrorDoesNotNotifyAndIsNotDone) {
    TestCommand::sErrorOfDo = 7;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), 7);
    EXPECT_EQ(TestCommand::sSteps, (std::vector<std::string>{"Do in state 1"}));
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
}

TEST_F(CmdUtilsTest, NothingRunsWithoutACommand) {
    EXPECT_EQ(CmdUtils::CreateCommand(ClassID{0x9999}), nullptr);
    EXPECT_EQ(CmdUtils::ProcessCommand(nullptr), kFailure);
}

} // namespace
