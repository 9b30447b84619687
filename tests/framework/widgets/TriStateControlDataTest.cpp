/*
 * Tests the tri-state control data that the plug-in registers as implementation 0x81C69, both on a
 * widget whose class also has the host's view and on a class that has only the data. It checks how
 * state changes pre-dirty and redraw, the bug alerts raised when no view is present, and the
 * stored stream format. SetUp shows the panel and paints it, so the window starts with an empty
 * update region. Data() finds the widget again on every call. Redrawn() reports any area
 * invalidated since the last paint and then paints, so each call measures only the change made
 * since the previous call.
 */
#include "framework/failure/FailThrow.h"
#include "framework/frame/PPlugIn.h"
#include "framework/widgets/ISCTriStateControlData.h"
#include "runtime/database/PreDirtyRecord.h"
#include "runtime/errors/HostCallFaults.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/stream/FailingStream.h"
#include "runtime/stream/MemoryStream.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/Window.h"
#include "runtime/windows/WindowList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/stream/IPMStream.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IPanelControlData.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Combined with a source line by BugCode to give the alert text expected from the data
// implementation's own checks.
constexpr FileTag kFileTag = MakeFileTag("*TSC");

// An open panel (0x9D00) holding a widget (0x9D01) of the host's view with the module's tri-state data,
// and a class (0x9D11) with the tri-state data alone. Bug alerts show their codes.
class TriStateControlDataTest : public GuardedCall<HostFixture> {
protected:
    // Order matters: the bug alert codes are loaded before anything can raise an alert, and the
    // implementations are registered before resources that name impl 0x81C69 are loaded.
    void SetUp() override {
        GuardedCall::SetUp();
        LoadBugAlertCodes(TheHost());
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "bossClasses": [
                {"id": "0x9D10", "interfaces": [{"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"},
                    {"iid": "0x60B", "impl": "0x147"}, {"iid": "0x62B", "impl": "0x81C69"}]},
                {"id": "0x9D11", "interfaces": [{"iid": "0x62B", "impl": "0x81C69"}]}
            ],
            "panels": [{"widgetID": "0x9D00", "class": "0x140", "frame": [0, 0, 100, 100], "widgets": [
                {"widgetID": "0x9D01", "class": "0x9D10", "frame": [10, 10, 30, 30]}]}]
        })"));
        TheHost().UI().Panels().Show(WidgetID{0x9D00});
        // Showing the panel invalidates the window, and painting clears that, so the first
        // Redrawn() check does not see a leftover region.
        Window().Paint();
    }

    host::Window& Window() { return *TheHost().Desktop().Windows().Find(WidgetID{0x9D00}); }
    ISCTriStateControlData* Data() {
        IControlView* widget = InterfacePtr<IPanelControlData>(TheHost().UI().Panels().Find(WidgetID{0x9D00}))
                                   ->FindWidget(WidgetID{0x9D01}, 1);
        return InterfacePtr<ISCTriStateControlData>(widget).get();
    }
    // Counts every pre-dirty recorded for the data object so far, so callers compare a before and
    // an after value.
    int Dirtied() { return TheHost().PreDirties().Count(Data()); }
    // Each call uses up the invalidation it reports, so the first call after a setup step starts
    // the measurement from a clean window.
    bool Redrawn() {
        const bool redrawn = !Window().UpdateRegion().IsEmpty();
        Window().Paint();
        return redrawn;
    }
};

// Every case first forces the starting state quietly, so the cases do not depend on one another.
TEST_F(TriStateControlDataTest, SettersDirtyAndRedrawOnlyWhenTheStateChanges) {
    struct Case {
        const char* what;
        int32 from;
        std::function<void(ISCTriStateControlData*)> set;
        int32 to;
        bool redrawn;
    };
    for (const Case& each : {
             Case{"select", 0, [](ISCTriStateControlData* iData) { iData->Select(kTrue); }, 2, true},
             Case{"select a selected state", 2, [](ISCTriStateControlData* iData) { iData->Select(kTrue); },
                  2, false},
             Case{"deselect", 2, [](ISCTriStateControlData* iData) { iData->Deselect(kTrue); }, 0, true},
             Case{"mixed, not redrawn", 0, [](ISCTriStateControlData* iData) { iData->SetMixed(kFalse); }, 1,
                  false},
             Case{"state 1 without redraw", 0,
                  [](ISCTriStateControlData* iData) { iData->SetState(1, kFalse); }, 1, false},
             Case{"any state", 1, [](ISCTriStateControlData* iData) { iData->SetState(7, kTrue); }, 7, true},
         }) {
        // The reset may itself dirty and invalidate, so the region is cleared and the dirty count
        // is taken only after it.
        Data()->SetState(each.from, kFalse);
        Redrawn();
        const int dirtied = Dirtied();
        each.set(Data());
        EXPECT_EQ(Data()->GetState(), each.to) << each.what;
        // One pre-dirty is expected exactly when the value changes. For example, selecting a state
        // that is already 2 goes from 2 to 2 and gives 0.
        EXPECT_EQ(Dirtied() - dirtied, each.from != each.to ? 1 : 0) << each.what;
        EXPECT_EQ(Redrawn(), each.redrawn) << each.what;
        // Only 2, 1 and 0 match the predicates, so after "any state" sets 7 all three are false.
        EXPECT_EQ(Data()->IsSelected(), each.to == 2) << each.what;
        EXPECT_EQ(Data()->IsMixed(), each.to == 1) << each.what;
        EXPECT_EQ(Data()->IsDeselected(), each.to == 0) << each.what;
    }
}

// The host is made to refuse to prepare the change, with error 5. Select then stores nothing,
// leaves the error pending and invalidates nothing.
TEST_F(TriStateControlDataTest, AChangeTheHostCannotPrepareIsNotMade) {
    host::HostCallFaults::Fail(host::HostCallFault::kFailingChange, 1, 5);
    Data()->Select(kTrue);
    EXPECT_EQ(Data()->GetState(), 0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 5);
    EXPECT_FALSE(Redrawn());
    // The global error is cleared here so it does not leak into the fixture's teardown.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

// Boss 0x9D11 has the data but no view. Each setter still stores its value before raising one bug
// alert that names its own source line.
TEST_F(TriStateControlDataTest, ABossWithoutViewIsABugAfterTheStateIsStored) {
    InterfacePtr<ISCTriStateControlData> data(static_cast<ISCTriStateControlData*>(
        CreateObject(ClassID{0x9D11}, ISCTriStateControlData::kDefaultIID)));
    ASSERT_TRUE(data);
    struct Case {
        std::function<void()> set;
        SourceLine line;
    };
    for (const Case& each :
         {Case{[&] { data->Select(kTrue); }, 72}, Case{[&] { data->Deselect(kTrue); }, 97},
          Case{[&] { data->SetMixed(kTrue); }, 122}, Case{[&] { data->SetState(5, kTrue); }, 148}}) {
        // The cases run in sequence, so the state goes 2, then 0, then 1, then 5, and each value
        // differs from the one before it.
        const int32 before = data->GetState();
        each.set();
        EXPECT_NE(data->GetState(), before);
        EXPECT_THAT(AlertTexts(), ElementsAre(BugCode(kFileTag, each.line)));
        // Alerts and the error are reset for each case, so every case sees exactly its own single
        // alert.
        host::AlertRecorder::Clear();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
}

// The written form is a four-byte version word of 0 followed by the state as four big-endian
// bytes, so state 2 is written as 0,0,0,0,0,0,0,2.
TEST_F(TriStateControlDataTest, TheStoredFormIsAVersionWordAndTheState) {
    Data()->SetState(2, kFalse);
    host::MemoryStream written;
    Data()->ReadWrite(&written, ImplementationID{0x81C69});
    EXPECT_THAT(written.Bytes(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 2));

    // A version of 7 is accepted as it stands. The state 1 after it is read, and all eight bytes
    // are consumed.
    host::MemoryStream versionSeven({0, 0, 0, 7, 0, 0, 0, 1});
    Data()->ReadWrite(&versionSeven, ImplementationID{0x81C69});
    EXPECT_EQ(Data()->GetState(), 1) << "the version word is not looked at";
    EXPECT_EQ(versionSeven.Unread(), 0u);
}

TEST_F(TriStateControlDataTest, AShortOrFailingStreamLeavesTheStateAndItsError) {
    Data()->SetState(2, kFalse);
    // Both an empty stream and one that stops inside the state word leave state 2 and report end
    // of stream.
    for (const std::vector<uint8>& bytes : {std::vector<uint8>{}, std::vector<uint8>{0, 0, 0, 0, 0, 0}}) {
        host::MemoryStream stream(bytes);
        Data()->ReadWrite(&stream, ImplementationID{0x81C69});
        EXPECT_EQ(Data()->GetState(), 2) << bytes.size();
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError) << bytes.size();
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    host::MemoryStream inner({0, 0, 0, 0, 0, 0, 0, 1});
    // The failing stream wraps eight valid bytes but reports error 9, and that failure too keeps
    // the stored state.
    host::FailingStream failing(inner, 1, 9);
    Data()->ReadWrite(&failing, ImplementationID{0x81C69});
    EXPECT_EQ(Data()->GetState(), 2);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), 9);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    // Stream failures are reported as errors only, never as bug alerts.
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

} // namespace
