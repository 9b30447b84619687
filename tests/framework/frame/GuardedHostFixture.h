#pragma once

#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/CatchFailure.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

#include <string>

// A fresh host, inside a guard as when the host calls the module. Bug alerts show just their code and,
// for a failed check, the check text.
class GuardedHostFixture : public GuardedCall<HostFixture> {
protected:
    void SetUp() override {
        GuardedCall::SetUp();
        LoadBugAlertCodes(TheHost());
    }

    // The alert text of a bug reported at the line of the unit, with the text of a failed argument check.
    static std::string BugText(FileTag iTag, SourceLine iLine, const std::string& iArgument = "") {
        std::string text = BugCode(iTag, iLine);
        if (!iArgument.empty())
            text += " Argument check failed: '" + iArgument + "'";
        return text;
    }
};
