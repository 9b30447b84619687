#pragma once

#include "framework/failure/AlertCode.h"
#include "framework/failure/FailThrow.h"
#include "framework/failure/SCFailInfo.h"
#include "framework/failure/SCFailInfoData.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/CatchFailure.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"
#include "tests/support/TempFileSystemRoot.h"

#include <string>

// A fresh host and a temporary file-system root with drive C:, inside a guard as when the host calls
// the module. Bug alerts and warnings show just their code and the check text.
class FilesFixture : public GuardedCall<HostFixture> {
protected:
    void SetUp() override {
        GuardedCall::SetUp();
        LoadBugAlertCodes(TheHost());
    }

    // What a failed file operation threw.
    struct FileFailure {
        ErrorCode code = 0;
        std::string detail;
    };

    // The failure the call throws; fails the test when it throws none.
    template <typename Call> static FileFailure CatchFailure(Call&& iCall) {
        const SCFailInfo failure = ::CatchFailure(iCall);
        FileFailure caught{failure.GetCode(), ""};
        if (failure.GetData() != nullptr)
            caught.detail = failure.GetData()->GetDetail().GetUTF8String();
        return caught;
    }

    static constexpr FileTag kFileTag = MakeFileTag("*FIL");
    static constexpr FileTag kPathTag = MakeFileTag("*PTH");

    TempFileSystemRoot mRoot;
};
