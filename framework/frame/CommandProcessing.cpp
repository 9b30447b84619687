/*
 * Runs a host command and throws its failure, checking a pending host error before the result
 * code.
 */
#include "framework/frame/CommandProcessing.h"

#include "framework/failure/FailThrow.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/errors/ErrorUtils.h"

void ProcessCommandOrThrow(ICommand* iCommandP) {
    // Without this, a stale error would be thrown as if this command had caused it.
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr, nullptr, nullptr);
    const ErrorCode result = CmdUtils::ProcessCommand(iCommandP);
    SCThrowGlobalError();
    SCThrowIfError(result);
}
