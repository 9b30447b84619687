/*
 * Holds the handlers that the guarded-entry templates call. One hands a caught failure to the
 * host's global error state, one shows it in an alert, and one raises a recoverable bug alert for
 * any other exception. ReportFailInfo and ShowFailureAlert do the work behind the first two.
 */
#include "framework/failure/GuardedEntry.h"

#include "framework/failure/AlertCode.h"
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/ReportGates.h"
#include "framework/failure/SCFailInfoData.h"
#include "sdk/errors/CAlert.h"
#include "sdk/errors/ErrorUtils.h"

uint16 SCFailGuardDepth = 0;

int16 GetSCFailGuardDepth() {
    return static_cast<int16>(SCFailGuardDepth);
}

namespace {
constexpr int16 kOKButton = 1;
} // namespace

void ShowFailureAlert(const SCFailInfo& iFailure) {
    if (iFailure.GetCode() == kSCNoAlertCode || !CanShowAlerts())
        return;
    PMString text;
    iFailure.GetMessage(&text);
    if (text.IsEmpty())
        return;
    CAlert::ModalAlert(text, PMString("OK"), kNullString, kNullString, kNullString, kOKButton, kAlertIconID);
}

ErrorCode ReportFailInfo(const SCFailInfo& iFailure) {
    const ErrorCode code = iFailure.GetCode() == kSuccess ? kFailure : iFailure.GetCode();
    if (!IsSessionRunning())
        return code;
    IPMUnknown* errorObjectP = iFailure.GetErrorInfo();
    // When the failure has data, the data takes the failure's error info and goes to the host as
    // the error object. The error-string service can then find both the detail and the inner info.
    if (SCFailInfoData* dataP = iFailure.GetData()) {
        dataP->SetErrorInfo(iFailure.GetErrorInfo());
        errorObjectP = dataP;
    }
    const PMString* messageP = iFailure.HasMessage() ? &iFailure.GetGivenMessage() : nullptr;
    ErrorUtils::PMSetGlobalErrorCode(code, messageP, errorObjectP, nullptr);
    return code;
}

namespace guarded_entry_detail {

void ReportToHost(const SCFailInfo& iFailure) {
    ReportFailInfo(iFailure);
}

void ShowInAlert(const SCFailInfo& iFailure) {
    try {
        // ShowInAlert runs after the entry's own guard is gone. This guard keeps a throw during
        // the alert from being reported as unguarded.
        SCFailGuard guard;
        ShowFailureAlert(iFailure);
    } catch (...) {
        // Nothing more can be shown; the entry point still returns normally.
    }
}

void ReportForeignException(FileTag iTag, SourceLine iLine) {
    BugAlert(iTag, iLine, kBugAlertRecoverable);
}

} // namespace guarded_entry_detail
