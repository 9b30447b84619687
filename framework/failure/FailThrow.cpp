#include "framework/failure/FailThrow.h"

#include "framework/failure/BugAlert.h"
#include "framework/failure/FileTag.h"
#include "framework/failure/GuardedEntry.h"
#include "framework/failure/ReportGates.h"
#include "framework/failure/SCFailInfo.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/session/IErrorMessage.h"
#include "sdk/session/ISession.h"

#include <optional>

namespace {
constexpr FileTag kFailThrowTag = MakeFileTag("*FLI");
constexpr SourceLine kUnguardedThrowLine = 700;

void SetPendingCode(uint32 iCode) {
    SCPendingFailCode = iCode != 0 ? iCode : static_cast<uint32>(kFailure);
}
} // namespace

void SCThrowFail(ErrorCode iCode, const PMString* iMessageP, IPMUnknown* iErrorObjectP) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr, nullptr, nullptr);
    SCThrowFailInfo(SCFailInfo(iCode, iMessageP, iErrorObjectP));
}

void SCThrowFailInfo(const SCFailInfo& iFailure) {
    // Nobody in the module can catch it, so it is reported here; quitting in that alert throws the silent
    // abort instead.
    if (GetSCFailGuardDepth() < 1)
        BugAlert(kFailThrowTag, kUnguardedThrowLine, kBugAlertOfferQuit);
    throw SCFailInfo(iFailure);
}

void SCThrowSilentAbortUnreported() {
    throw SCFailInfo(SCSilentFailCode, nullptr, nullptr);
}

void SCAbortWithMessage(const PMString& iMessage) {
    SCThrowFail(SCSilentFailCode, &iMessage);
}

void SCAbortSilently() {
    SCThrowFail(SCSilentFailCode);
}

void SCThrowIfError(ErrorCode iCode) {
    if (iCode != kSuccess)
        SCThrowFail(iCode);
}

void SCThrowIfError(ErrorCode iCode, const PMString& iMessage) {
    if (iCode != kSuccess)
        SCThrowFail(iCode, &iMessage);
}

void SCThrowIfNil(const void* iPointerP) {
    if (!iPointerP)
        SCThrowFail(kSCNilPointerCode);
}

void SCThrowGlobalError() {
    // Asked after every call into client code (each Compare of a sort among them): the cheap question first.
    const ErrorCode code = ErrorUtils::PMGetGlobalErrorCode();
    if (code == kSuccess || !IsSessionRunning())
        return;
    std::optional<PMString> message;
    InterfacePtr<IErrorMessage> errorMessage(GetExecutionContextSession());
    if (errorMessage && errorMessage->HasMessage() != kFalse)
        message = errorMessage->GetMessage();
    // Held until the throw has left: clearing the host's error releases the host's own reference.
    InterfacePtr<IPMUnknown> errorInfo(ErrorUtils::PMQueryGlobalErrorInfo());
    SCThrowFail(code, message ? &*message : nullptr, errorInfo.get());
}

void SCThrowFileFailure(uint32 iCode, const IDFile& iFile) {
    SetPendingCode(iCode);
    SCThrowFailInfo(SCFileFI(iFile));
}

void SCThrowFileFailure(uint32 iCode, const PMString& iPath) {
    // A path is never a string key, whatever text it was made from.
    PMString path(iPath);
    path.SetTranslatable(kFalse);
    SetPendingCode(iCode);
    SCThrowFailInfo(SCFileFI(path));
}

void ProcessCommandOrThrow(ICommand* iCommandP) {
    if (ErrorUtils::PMGetGlobalErrorCode() != kSuccess)
        ErrorUtils::PMSetGlobalErrorCode(kSuccess, nullptr, nullptr, nullptr);
    const ErrorCode result = CmdUtils::ProcessCommand(iCommandP);
    SCThrowGlobalError();
    SCThrowIfError(result);
}
