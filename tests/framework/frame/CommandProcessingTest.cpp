/*
 * Checks ProcessCommandOrThrow against ScriptedCommand, a command whose Do records the pending
 * global error code and may set a new one. When the command succeeds, the call returns normally.
 * An error pending before the call is cleared and not restored. When the command fails, the call
 * throws an SCFailInfo with the command's code and message, and the global code ends at kSuccess.
 * A null command throws kFailure. ScriptedCommand's statics outlive each test, so SetUp resets
 * them before a command is created.
 */
#include "framework/failure/FailThrow.h"

#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/command/Command.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/framework/frame/GuardedHostFixture.h"

#include <optional>

namespace {

// Class and implementation IDs that only this test defines, mapped to each other in SetUp.
constexpr ClassID kCommandBoss{0x9700};
constexpr ImplementationID kCommandImpl{0x9701};

// Leaves the error it is told to (with a message when given) and notes the error it found pending.
class ScriptedCommand : public Command {
public:
    using Command::Command;

    // sError is the code Do sets, sMessage its optional message, and sPendingInDo the code Do
    // found when it started.
    static inline ErrorCode sError = kSuccess;
    static inline std::optional<PMString> sMessage;
    static inline std::optional<ErrorCode> sPendingInDo;

protected:
    void Do() override {
        // Read before anything is set, so it shows whether ProcessCommandOrThrow cleared an
        // earlier error.
        sPendingInDo = ErrorUtils::PMGetGlobalErrorCode();
        // With kSuccess, Do leaves the global code alone, so the command succeeds.
        if (sError != kSuccess)
            ErrorUtils::PMSetGlobalErrorCode(sError, sMessage ? &*sMessage : nullptr);
    }
};

class ProcessCommandOrThrowTest : public GuardedHostFixture {
protected:
    // The statics are reset first. The implementation is registered before the class that names
    // it, and only then is the command created through CmdUtils.
    void SetUp() override {
        GuardedHostFixture::SetUp();
        ScriptedCommand::sError = kSuccess;
        ScriptedCommand::sMessage.reset();
        ScriptedCommand::sPendingInDo.reset();
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<ScriptedCommand, ICommand>(kCommandImpl));
        TheHost().Objects().DefineClass(kCommandBoss, "scripted command",
                                        {{ICommand::kDefaultIID, kCommandImpl}});
        mCommand = InterfacePtr<ICommand>(CmdUtils::CreateCommand(kCommandBoss));
        ASSERT_TRUE(mCommand);
    }

    // Drops the command before the host fixture tears down the host that made it.
    void TearDown() override {
        mCommand.reset();
        GuardedHostFixture::TearDown();
    }

    InterfacePtr<ICommand> mCommand;
};

TEST_F(ProcessCommandOrThrowTest, ACommandThatSucceedsReturnsNormally) {
    EXPECT_NO_THROW(ProcessCommandOrThrow(mCommand.get()));
    EXPECT_EQ(mCommand->GetCommandState(), ICommand::kDone);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// Code 9 is pending before the call, yet Do sees kSuccess, and kSuccess remains afterwards.
TEST_F(ProcessCommandOrThrowTest, AnErrorPendingBeforeIsClearedAndNotRestored) {
    ErrorUtils::PMSetGlobalErrorCode(9);
    EXPECT_NO_THROW(ProcessCommandOrThrow(mCommand.get()));
    EXPECT_EQ(ScriptedCommand::sPendingInDo, kSuccess);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(ProcessCommandOrThrowTest, ACommandThatFailsWithFiveThrowsFive) {
    ScriptedCommand::sError = 5;
    // CatchFailure runs the lambda and hands back the SCFailInfo it threw.
    const SCFailInfo caught = CatchFailure([&] { ProcessCommandOrThrow(mCommand.get()); });
    EXPECT_EQ(caught.GetCode(), 5);
    EXPECT_EQ(mCommand->GetCommandState(), ICommand::kNotDone);
    // Even after a failure the global code is back at kSuccess, and the command is marked not
    // done.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(ProcessCommandOrThrowTest, TheErrorTheCommandLeftPendingIsThrownWithItsMessage) {
    ScriptedCommand::sError = 0x81C30;
    ScriptedCommand::sMessage = PMString("The settings are locked.");
    const SCFailInfo caught = CatchFailure([&] { ProcessCommandOrThrow(mCommand.get()); });
    EXPECT_EQ(caught.GetCode(), 0x81C30);
    EXPECT_EQ(caught.GetGivenMessage().GetUTF8String(), "The settings are locked.");
}

TEST_F(ProcessCommandOrThrowTest, WhatTheHostCannotProcessThrowsItsResult) {
    // With no command to process, the thrown code is the host's kFailure result.
    EXPECT_EQ(CatchFailure([] { ProcessCommandOrThrow(nullptr); }).GetCode(), kFailure);
}

} // namespace
