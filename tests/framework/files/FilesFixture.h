#pragma once

#include "framework/failure/AlertCode.h"
#include "framework/failure/FailCodes.h"
#include "framework/failure/SCFailGuard.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/failure/SCFailInfoData.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/resources/ResourceSet.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TempFileSystemRoot.h"

#include <optional>
#include <string>

// A fresh host and a temporary file-system root with drive C:, inside a guard as when the host calls
// the module. Bug alerts and warnings show just their code and the check text.
class FilesFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "strings": {
                "0x81C20aipifBug_Msg": "^2",
                "0x81C20aipifBug_AdditionalMsg": " ^1",
                "0x81C20aipifBug_NotSerious": "",
                "0x81C20aipifBug_ContinuePlugin": "Continue",
                "0x81C20aipifBug_QuitPlugin": "Quit",
                "0x81C20aipifWarning_Msg": "^2"
            }
        })json"));
        mGuard.emplace();
    }

    void TearDown() override {
        mGuard.reset();
        HostFixture::TearDown();
    }

    // What a failed file operation threw.
    struct FileFailure {
        ErrorCode code = 0;
        std::string detail;
    };

    // The failure the call throws; fails the test when it throws none.
    template <typename Call> static FileFailure CatchFailure(Call&& iCall) {
        try {
            iCall();
        } catch (const SCFailInfo& failure) {
            FileFailure caught{failure.GetCode(), ""};
            if (failure.GetData() != nullptr)
                caught.detail = failure.GetData()->GetDetail().GetUTF8String();
            return caught;
        }
        ADD_FAILURE() << "no SCFailInfo was thrown";
        return {};
    }

    // The texts of the alerts shown so far: the alert code, then the check text of a failed check.
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const host::RecordedAlert& alert : host::AlertRecorder::Alerts())
            texts.push_back(alert.text);
        return texts;
    }

    static constexpr FileTag kFileTag = MakeFileTag("*FIL");
    static constexpr FileTag kPathTag = MakeFileTag("*PTH");

    // The alert code of a bug reported at the line of the unit.
    static std::string BugCode(FileTag iTag, SourceLine iLine) {
        return MakeAlertCode('E', iTag, iLine).data();
    }

    // Not a guarded entry point any more: a throw now is reported as a bug.
    void LeaveGuard() { mGuard.reset(); }

    TempFileSystemRoot mRoot;

private:
    std::optional<SCFailGuard> mGuard;
};
