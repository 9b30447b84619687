/*
 * Prints the host's error text for a few error codes. Each code is set as the global error code,
 * read back through the error-string service, printed in hex with its text, and then reset to
 * kSuccess.
 */
#include "ErrorTextStep.h"

#include "DemoContext.h"

#include "runtime/base/HexID.h"
#include "sdk/errors/ErrorUtils.h"

namespace {

void PrintTextOf(DemoContext& context, ErrorCode code, const char* what) {
    ErrorUtils::PMSetGlobalErrorCode(code);
    const PMString text = ErrorUtils::PMGetErrorString(ErrorUtils::PMGetGlobalErrorCode());
    context.out << host::HexID(static_cast<uint32>(code)) << " (" << what << "): \"" << text.GetUTF8String()
                << "\"\n";
    // Resetting to kSuccess keeps one code from lingering into the next call or a later step.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

} // namespace

void ErrorTextStep::Run(DemoContext& context) {
    PrintTextOf(context, 0x81C20, "the plug-in's internal error");
    PrintTextOf(context, 0x81C21, "a part of the host is missing");
    PrintTextOf(context, 0x81C7F, "a code of the plug-in without a text");
    // The script-running flag is on only around the one code whose text is asked for while a
    // script runs.
    context.host.SetScriptRunning(true);
    PrintTextOf(context, 0x49AE0, "the silent abort, while a script runs");
    context.host.SetScriptRunning(false);
    PrintTextOf(context, 0x56C01, "another plug-in's code");
}
