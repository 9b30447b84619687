/*
 * Turns programming errors into what the user sees. A failed check goes through FailCheck: while a
 * script runs it becomes a thrown failure, and otherwise it goes to FailBug. FailBug shows the
 * continue-or-quit bug alert through BugAlert and ShowBugAlert, then aborts silently. Quitting
 * de-initialises the plug-in first. Debug warnings take a separate path that asks nothing and
 * never de-initialises.
 */
#include "framework/failure/BugAlert.h"

#include "framework/failure/AlertCode.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/ReportGates.h"
#include "framework/frame/PlugInState.h"
#include "framework/text/KeyStrings.h"
#include "framework/text/PlaceholderNames.h"
#include "sdk/errors/CAlert.h"

namespace {

// Buttons count from 1 in the order they are passed to ModalAlert: continue first, quit second.
// Continue is also passed as the default button.
constexpr int16 kContinueButton = 1;
constexpr int16 kQuitButton = 2;

// The alert's message with the version and the code in, and the additional text when there is one.
PMString ComposeAlertText(const char* iMessageKey, const char* iAdditionalKey, const char* iCodeText,
                          const char* iAdditionalText) {
    PMString text = MakeTemplateText(iMessageKey);
    ReplaceParameters(text, MakeUntranslatable(kPlugInVersionText), MakeUntranslatable(iCodeText));
    // Null or empty additional text appends nothing, so the alert shows the message alone.
    if (iAdditionalText && *iAdditionalText)
        text.Append(MakeKeyString(iAdditionalKey, MakeUntranslatable(iAdditionalText)));
    return text;
}

// True when the user chose to quit the plug-in.
bool AskContinueOrQuit(const char* iCodeText, const char* iAdditionalText) {
    PMString text =
        ComposeAlertText("0x81C20aipifBug_Msg", "0x81C20aipifBug_AdditionalMsg", iCodeText, iAdditionalText);
    if (!IsUILanguage4())
        text.Append(MakeTranslated("0x81C20aipifBug_NotSerious"));
    const int16 answer = CAlert::ModalAlert(text, PMString("0x81C20aipifBug_ContinuePlugin"),
                                            PMString("0x81C20aipifBug_QuitPlugin"), kNullString, kNullString,
                                            kContinueButton, kAlertIconID);
    return answer == kQuitButton;
}

} // namespace

void ShowBugAlert(const char* iCodeText, uint16 iFlags, const char*, const char* iAdditionalText) {
    // When alerts cannot be shown, the code goes on as if the user had chosen quit. Only an alert
    // answered with continue returns here before de-initialisation.
    if (CanShowAlerts() && !AskContinueOrQuit(iCodeText, iAdditionalText))
        return;
    DeinitPlugIn(kDeinitAfterBugQuit);
    // With 0x40 set, as in kBugAlertRecoverable, the caller gets control back after
    // de-initialisation. Without it, the silent abort is thrown.
    if (iFlags & kBugAlertReturnAfterQuit)
        return;
    SCThrowSilentAbortUnreported();
}

void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags) {
    BugAlert(iTag, iLine, iFlags, nullptr, nullptr);
}

void BugAlert(FileTag iTag, SourceLine iLine, uint16 iFlags, const char* iFunctionName,
              const char* iAdditionalText) {
    // The temporary code array lives until the end of this full expression, so its data pointer
    // stays valid for the whole call.
    ShowBugAlert(MakeAlertCode('E', iTag, iLine).data(), iFlags, iFunctionName, iAdditionalText);
}

void FailBug(FileTag iTag, SourceLine iLine) {
    FailBug(iTag, iLine, nullptr, nullptr);
}

void FailBug(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iAdditionalText) {
    // These flags lack 0x40, so quitting throws inside BugAlert. After a continue, control reaches
    // the silent abort below.
    BugAlert(iTag, iLine, kBugAlertOfferQuit, iFunctionName, iAdditionalText);
    SCAbortSilently();
}

void ShowDebugWarning(const char* iCodeText, const char*, const char* iAdditionalText) {
    if (!DebugWarningsOn || !CanShowAlerts())
        return;
    CAlert::WarningAlert(ComposeAlertText("0x81C20aipifWarning_Msg", "0x81C20aipifWarning_AdditionalMsg",
                                          iCodeText, iAdditionalText));
}

void DebugWarning(FileTag iTag, SourceLine iLine) {
    DebugWarning(iTag, iLine, nullptr, nullptr);
}

void DebugWarning(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iAdditionalText) {
    ShowDebugWarning(MakeAlertCode('W', iTag, iLine).data(), iFunctionName, iAdditionalText);
}

namespace {

// Holds what differs between the two check kinds: the template keys with and without a function
// name, the bug text with the expression as ^1, and the script's error code.
struct CheckKind {
    const char* keyWithFunction;
    const char* keyWithoutFunction;
    const char* bugText;
    // The code a script receives: the silent abort with the text, or its own code for an argument check.
    ErrorCode scriptCode;
};

constexpr CheckKind kConditionCheck{"0x81C20pifError_ChkFailed_WFunc", "0x81C20pifError_ChkFailed_WOFunc",
                                    "Check failed: '^1'", SCSilentFailCode};
constexpr CheckKind kArgumentCheck{"0x81C20pifError_ChkArgFailed_WFunc",
                                   "0x81C20pifError_ChkArgFailed_WOFunc", "Argument check failed: '^1'",
                                   kSCArgCheckInScriptCode};

// A null pointer becomes an empty string, so a missing function name or expression still fills its
// parameter.
PMString Untranslatable(const char* iText) {
    return MakeUntranslatable(iText ? iText : "");
}

// A script cannot answer an alert, so it receives the composed check text as a failure.
[[noreturn]] void ThrowToScript(const CheckKind& iKind, FileTag iTag, SourceLine iLine,
                                const char* iFunctionName, const char* iExpression) {
    // The parameters go in order: version, expression, the code without its letter, function name.
    // The last five are empty.
    PMString text = MakeTemplateText(iFunctionName ? iKind.keyWithFunction : iKind.keyWithoutFunction);
    ReplaceParameters(text, Untranslatable(kPlugInVersionText), Untranslatable(iExpression),
                      SCFailCodeString(iTag, iLine), Untranslatable(iFunctionName), kNullString, kNullString,
                      kNullString, kNullString, kNullString);
    SCThrowFail(iKind.scriptCode, &text);
}

[[noreturn]] void FailCheck(const CheckKind& iKind, FileTag iTag, SourceLine iLine, const char* iFunctionName,
                            const char* iExpression) {
    // This comes first because a script cannot answer an alert. ThrowToScript never returns, so
    // the alert path below runs only outside scripts.
    if (IsScriptRunning())
        ThrowToScript(iKind, iTag, iLine, iFunctionName, iExpression);
    PMString text;
    // Without an expression the text stays empty, so ComposeAlertText appends nothing. The c_str
    // pointer below stays valid through the FailBug call.
    if (iExpression && *iExpression) {
        text = Untranslatable(iKind.bugText);
        ReplaceParameters(text, Untranslatable(iExpression));
    }
    FailBug(iTag, iLine, iFunctionName, text.GetUTF8String().c_str());
}

} // namespace

void SCCheckFailed(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iExpression) {
    FailCheck(kConditionCheck, iTag, iLine, iFunctionName, iExpression);
}

void SCCheckFailed(FileTag iTag, SourceLine iLine, const char* iExpression) {
    FailCheck(kConditionCheck, iTag, iLine, nullptr, iExpression);
}

void SCArgCheckFailed(FileTag iTag, SourceLine iLine, const char* iFunctionName, const char* iExpression) {
    FailCheck(kArgumentCheck, iTag, iLine, iFunctionName, iExpression);
}

void SCArgCheckFailed(FileTag iTag, SourceLine iLine, const char* iExpression) {
    FailCheck(kArgumentCheck, iTag, iLine, nullptr, iExpression);
}
