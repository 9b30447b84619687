#pragma once

#include "framework/failure/SCFailInfo.h"
#include "framework/frame/PlugInState.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/CatchFailure.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

#include <string>
#include <vector>

// A fresh host whose string tables hold the failure texts, with markers that show which text went where:
// the template brackets its title and message, the quotes are guillemets, the application is "App".
class FailureFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TheHost().SetApplicationName(u"App");
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "strings": {
                "0x81C20pifError_ErrorTemplate": "^P<^1|^2>",
                "0x81C20pifString_OpenQuote": "«",
                "0x81C20pifString_CloseQuote": "»",
                "0x81C20pifError_SCFailInScript": "A script stopped.",
                "0x81C20aipifBug_Msg": "^A: ^P ^1 failed (^2).",
                "0x81C20aipifBug_AdditionalMsg": " Detail: ^1",
                "0x81C20aipifBug_NotSerious": " Not serious.",
                "0x81C20aipifBug_ContinuePlugin": "Continue",
                "0x81C20aipifBug_QuitPlugin": "Quit",
                "0x81C20aipifWarning_Msg": "^P warns ^1 (^2).",
                "0x81C20aipifWarning_AdditionalMsg": " Detail: ^1",
                "0x81C20pifError_ChkFailed_WFunc": "^P check ^2 failed in ^4 at ^3 (^1)",
                "0x81C20pifError_ChkFailed_WOFunc": "^P check ^2 failed at ^3 (^1)",
                "0x81C20pifError_ChkArgFailed_WFunc": "^P argument ^2 failed in ^4 at ^3 (^1)",
                "0x81C20pifError_ChkArgFailed_WOFunc": "^P argument ^2 failed at ^3 (^1)",
                "0x81C20pifString_Log_Deinited": "The plug-in stopped."
            }
        })json"));
        PlugInState = kPlugInRunning;
    }

    static const std::vector<host::RecordedAlert>& Alerts() { return host::AlertRecorder::Alerts(); }

    // The line DeinitPlugIn writes.
    static constexpr const char* kDeinitLogLine = "[Quillary] The plug-in stopped.";

    // The composed text of a failure.
    static std::string MessageOf(const SCFailInfo& iFailure) {
        PMString text;
        iFailure.GetMessage(&text);
        return text.GetUTF8String();
    }
};

// The answer of a bug alert's "Quit" button.
inline constexpr int16 kQuitButton = 2;

// As inside a guarded entry point: a throw is not reported as one outside every guard.
using GuardedFailureFixture = GuardedCall<FailureFixture>;
