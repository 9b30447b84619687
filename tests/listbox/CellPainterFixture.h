#pragma once

#include "framework/failure/FailThrow.h"
#include "listbox/painters/CellPainterChecks.h"
#include "tests/framework/widgets/PainterFixture.h"
#include "tests/support/BugAlertCodes.h"

#include <string>
#include <vector>

// The painters' fixture with bug alerts cut down to their codes, and a second context that draws a view,
// for the painters that choose a picture by the view's scale.
class CellPainterFixture : public PainterFixture {
protected:
    void SetUp() override {
        PainterFixture::SetUp();
        LoadBugAlertCodes(TheHost());
    }

    // What a failing call threw (kSuccess when nothing) and the alerts it raised, which are then cleared.
    struct Failure {
        ErrorCode code = kSuccess;
        std::vector<std::string> alerts;
    };
    template <typename Call> static Failure FailureOf(Call&& iCall) {
        Failure failure;
        try {
            iCall();
        } catch (const SCFailInfo& thrown) {
            failure.code = thrown.GetCode();
        }
        failure.alerts = AlertTexts();
        host::AlertRecorder::Clear();
        return failure;
    }

    // The alert of a failed argument check of the cell painters.
    static std::string ArgumentCheckAlert(SourceLine iLine, const std::string& iExpression) {
        return BugCode(kCellPainterFileTag, iLine) + " Argument check failed: '" + iExpression + "'";
    }
    static constexpr const char* kNeedsContext = "iGraphicsContextP != nullptr";
    static constexpr const char* kNeedsAlignment =
        "iAlignment == kAlignCenter || iAlignment == kAlignLeft || iAlignment == kAlignRight";

    // A port's context without a graphics port.
    host::RecordingViewPort mPortless{false};
    AGMGraphicsContextWith mPortlessContext{mPortless.AsViewPort(), nullptr, nullptr};
    // The fixture's port, drawing a view.
    AGMGraphicsContextWith mViewContext{Port().AsViewPort(), const_cast<IControlView*>(AnyView()), nullptr};
};
