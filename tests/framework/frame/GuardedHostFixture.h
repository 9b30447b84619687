#pragma once

#include "framework/failure/AlertCode.h"
#include "framework/failure/SCFailGuard.h"
#include "framework/failure/SCFailInfo.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "tests/support/HostFixture.h"

#include <optional>
#include <string>
#include <vector>

// A fresh host, inside a guard as when the host calls the module. Bug alerts show just their code and,
// for a failed check, the check text.
class GuardedHostFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "strings": {
                "0x81C20aipifBug_Msg": "^2",
                "0x81C20aipifBug_AdditionalMsg": " ^1",
                "0x81C20aipifBug_NotSerious": "",
                "0x81C20aipifBug_ContinuePlugin": "Continue",
                "0x81C20aipifBug_QuitPlugin": "Quit"
            }
        })json"));
        mGuard.emplace();
    }

    void TearDown() override {
        mGuard.reset();
        HostFixture::TearDown();
    }

    // The failure the call throws; fails the test when it throws none.
    template <typename Call> static SCFailInfo CatchFailure(Call&& iCall) {
        try {
            iCall();
        } catch (const SCFailInfo& failure) {
            return failure;
        }
        ADD_FAILURE() << "no SCFailInfo was thrown";
        return SCFailInfo(kSuccess, nullptr, nullptr);
    }

    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const host::RecordedAlert& alert : host::AlertRecorder::Alerts())
            texts.push_back(alert.text);
        return texts;
    }

    // The alert text of a bug reported at the line of the unit, with the text of a failed argument check.
    static std::string BugText(FileTag iTag, SourceLine iLine, const std::string& iArgument = "") {
        std::string text = MakeAlertCode('E', iTag, iLine).data();
        if (!iArgument.empty())
            text += " Argument check failed: '" + iArgument + "'";
        return text;
    }

private:
    std::optional<SCFailGuard> mGuard;
};
