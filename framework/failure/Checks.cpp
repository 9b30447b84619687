/*
 * Turns a failed condition or argument check into a failure that does not return. Each public
 * entry picks one of the two check kinds and passes a null function name when it has none.
 * FailCheck then throws the composed template text to a running script with the kind's script
 * code. Otherwise it raises a bug alert through FailBug with the expression wrapped in the kind's
 * bug text.
 */
#include "framework/failure/Checks.h"

#include "framework/failure/AlertCode.h"
#include "framework/failure/BugAlert.h"
#include "framework/failure/FailCodes.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/NamePlaceholders.h"
#include "framework/failure/ScriptRunning.h"
#include "framework/text/KeyStrings.h"
#include "framework/text/ReplaceParameters.h"

namespace {

// The data for one kind of check: the template key used when a function name is known, the key
// used without one, the bug-alert text whose ^1 takes the expression, and the code thrown to a
// script.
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

// A null text becomes empty, so a missing function name or expression still fills its parameter.
PMString Untranslatable(const char* iText) {
    return MakeUntranslatable(iText ? iText : "");
}

// A script cannot answer an alert, so it receives the composed check text as a failure.
[[noreturn]] void ThrowToScript(const CheckKind& iKind, FileTag iTag, SourceLine iLine,
                                const char* iFunctionName, const char* iExpression) {
    // The key depends only on whether a function name came. The template's names are filled in
    // before the parameters below.
    PMString text = MakeTemplateText(iFunctionName ? iKind.keyWithFunction : iKind.keyWithoutFunction);
    // The parameters in order are the plug-in version text, the expression, the fail-code string
    // for the tag and line, and the function name. The unused ones are null strings.
    ReplaceParameters(text, Untranslatable(kPlugInVersionText), Untranslatable(iExpression),
                      SCFailCodeString(iTag, iLine), Untranslatable(iFunctionName), kNullString, kNullString,
                      kNullString, kNullString, kNullString);
    SCThrowFail(iKind.scriptCode, &text);
}

[[noreturn]] void FailCheck(const CheckKind& iKind, FileTag iTag, SourceLine iLine, const char* iFunctionName,
                            const char* iExpression) {
    // This is checked first so that no alert waits on the user while a script runs. ThrowToScript
    // does not return.
    if (IsScriptRunning())
        ThrowToScript(iKind, iTag, iLine, iFunctionName, iExpression);
    PMString text;
    // With a null or empty expression, FailBug gets an empty text. For example, "iObserverP !=
    // NULL" becomes "Check failed: 'iObserverP != NULL'".
    if (iExpression && *iExpression) {
        text = Untranslatable(iKind.bugText);
        ReplaceParameters(text, Untranslatable(iExpression));
    }
    // The UTF-8 string is a temporary, so the pointer passed is valid only for this call.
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
