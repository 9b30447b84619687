/*
 * Runs one command, setting its state around Do and DoNotify by the global error code.
 */
#include "runtime/command/CommandProcessor.h"

#include "sdk/errors/ErrorUtils.h"

ErrorCode CommandProcessor::Process(Command& command) {
    // Without SetItemList the target becomes the only item, or there are none when the target is
    // invalid.
    if (!command.mItemsGiven) {
        const UIDRef target = command.GetTarget();
        command.mItems = target.IsValid() ? UIDList(target) : UIDList();
    }
    command.mState = ICommand::kDoing;
    command.Do();
    ErrorCode error = ErrorUtils::PMGetGlobalErrorCode();
    if (error != kSuccess) {
        command.mState = ICommand::kNotDone;
        return error;
    }
    // Observers that DoNotify reaches see a finished command.
    command.mState = ICommand::kDone;
    command.DoNotify();
    // An error DoNotify leaves reaches the caller, but the command stays done.
    return ErrorUtils::PMGetGlobalErrorCode();
}
