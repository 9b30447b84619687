/*
 * Tests the widget data interfaces on PanelFixture's panel: text, tri-state, drop-down, string
 * list, and a control view's enable and show states. Each test compares two logs, the host's
 * record of widget calls (Calls) and the messages that reach the panel's observer (ObserverLog).
 * Listen attaches that observer to one widget's subject for one protocol, and TearDown detaches
 * all three pairs before the fixture's own teardown. The call log can be switched off, which stops
 * recording but not the changes themselves.
 */
#include "runtime/base/OperationLog.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "sdk/widgets/WidgetMessages.h"
#include "tests/host/widgets/PanelFixture.h"

namespace {

// The panel's observer listens to the widgets' own subjects, as a panel's observer does.
class WidgetDataTest : public PanelFixture {
protected:
    // The panel's IObserver is attached to the widget's ISubject under the given protocol, so only
    // that widget's messages of that protocol reach ObserverLog.
    void Listen(WidgetID iWidgetID, ProtocolID iProtocol) {
        const InterfacePtr<IObserver> observer(Panel());
        InterfacePtr<ISubject>(Widget(iWidgetID))
            ->AttachObserver(observer.get(), iProtocol, IObserver::kDefaultIID);
    }

    // Listening stops before the panel and its widgets are torn down, so the observer is detached
    // while both sides still exist.
    void TearDown() override {
        StopListening();
        PanelFixture::TearDown();
    }

    // The three widget and protocol pairs the tests listen on. Every pair is detached, whichever
    // ones the test attached.
    void StopListening() {
        const InterfacePtr<IObserver> observer(Panel());
        for (const auto& [widget, protocol] :
             {std::pair{kCountText, kTextControlProtocol}, std::pair{kCheckBox, kTriStateControlProtocol},
              std::pair{kDropDown, kStringListControlProtocol}})
            InterfacePtr<ISubject>(Widget(widget))
                ->DetachObserver(observer.get(), protocol, IObserver::kDefaultIID);
    }

    // The host's widget call log, one line per call with its arguments, in call order.
    const std::vector<std::string>& Calls() { return TheHost().WidgetCalls().Lines(); }
};

// The call log shows every argument, so the quiet SetString is logged as (1, 0, 1). Only the
// second call, whose defaults log as (1, 1, 1), sends a message.
TEST_F(WidgetDataTest, ATextIsStoredAsGivenAndToldOnlyWhenAsked) {
    Listen(kCountText, kTextControlProtocol);
    const InterfacePtr<ITextControlData> text(Widget(kCountText));
    text->SetString(PMString("Quiet"), kTrue, kFalse, kTrue);
    text->SetString(PMString("Told"));
    EXPECT_EQ(text->GetString().GetUTF8String(), "Told");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"0x81C44 SetString(\"Quiet\", 1, 0, 1)",
                                                 "0x81C44 SetString(\"Told\", 1, 1, 1)"}));
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"0x81C44 sent 0x1540 on 0x603"});
}

// Each state sends its own message. Setting kUnselected twice sends it twice, because a set is
// told even when nothing changes. The final set passes kFalse, sends nothing, and is logged as
// SetState(2, 0, 0).
TEST_F(WidgetDataTest, EachStateHasItsMessageAndASetIsToldEvenWhenNothingChanged) {
    Listen(kCheckBox, kTriStateControlProtocol);
    const InterfacePtr<ITriStateControlData> triState(Widget(kCheckBox));
    triState->SetState(ITriStateControlData::kSelected);
    EXPECT_TRUE(triState->IsSelected());
    triState->SetState(ITriStateControlData::kMixed);
    EXPECT_FALSE(triState->IsSelected());
    triState->SetState(ITriStateControlData::kUnselected);
    triState->SetState(ITriStateControlData::kUnselected);
    triState->SetState(ITriStateControlData::kSelected, kFalse, kFalse);
    EXPECT_EQ(triState->GetState(), ITriStateControlData::kSelected);
    EXPECT_EQ(ObserverLog(),
              (std::vector<std::string>{"0x81C45 sent 0x1582 on 0x62B", "0x81C45 sent 0x1581 on 0x62B",
                                        "0x81C45 sent 0x1580 on 0x62B", "0x81C45 sent 0x1580 on 0x62B"}));
    EXPECT_EQ(Calls().back(), "0x81C45 SetState(2, 0, 0)");
}

// Select(3) and Select(-2) are logged but leave entry 2 selected. kNoSelection is logged as -1 and
// passes kFalse for notifying, so the only message is the one from Select(2).
TEST_F(WidgetDataTest, ADropDownSelectsOnlyAnEntryItHasOrNone) {
    Listen(kDropDown, kStringListControlProtocol);
    const InterfacePtr<IDropDownListController> dropDown(Widget(kDropDown));
    dropDown->Select(2);
    dropDown->Select(3);
    dropDown->Select(-2);
    EXPECT_EQ(dropDown->GetSelected(), 2);
    dropDown->Select(IDropDownListController::kNoSelection, kTrue, kFalse);
    EXPECT_EQ(dropDown->GetSelected(), IDropDownListController::kNoSelection);
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"0x81C40 sent 0x1590 on 0x637"});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"0x81C40 Select(2, 1, 1)", "0x81C40 Select(3, 1, 1)",
                                                 "0x81C40 Select(-2, 1, 1)", "0x81C40 Select(-1, 1, 0)"}));
}

// Each case rebuilds the list as All, Bob, Eve with Bob quietly selected. Adding at index 1 shifts
// Bob to 2. Adding at or past the end keeps 1. Removing index 0 gives 0, and removing Bob gives
// -1. Index 3 names no entry, so nothing changes.
TEST_F(WidgetDataTest, EditingTheEntriesKeepsTheSelectionOnItsEntry) {
    struct Case {
        const char* name;
        std::function<void(IStringListControlData&)> edit;
        int32 selected; // of the entries "All", "Bob" (selected), "Eve"
    };
    const Case cases[] = {
        {"add before", [](IStringListControlData& list) { list.AddString(PMString("Ann"), 1); }, 2},
        {"add after", [](IStringListControlData& list) { list.AddString(PMString("Zoe")); }, 1},
        {"add past the end", [](IStringListControlData& list) { list.AddString(PMString("Zoe"), 9); }, 1},
        {"remove before", [](IStringListControlData& list) { list.RemoveString(0); }, 0},
        {"remove after", [](IStringListControlData& list) { list.RemoveString(2); }, 1},
        {"remove the selected", [](IStringListControlData& list) { list.RemoveString(1); }, -1},
        {"remove none", [](IStringListControlData& list) { list.RemoveString(3); }, 1},
    };
    for (const Case& each : cases) {
        const InterfacePtr<IStringListControlData> list(Widget(kDropDown));
        const InterfacePtr<IDropDownListController> dropDown(Widget(kDropDown));
        while (list->Length() > 0)
            list->RemoveString(0);
        for (const char* entry : {"All", "Bob", "Eve"})
            list->AddString(PMString(entry));
        dropDown->Select(1, kFalse, kFalse);
        each.edit(*list);
        EXPECT_EQ(dropDown->GetSelected(), each.selected) << each.name;
    }
    EXPECT_TRUE(ObserverLog().empty()) << "editing the entries tells nobody";
}

// The panel listens on the check box's tri-state protocol, yet these view changes send nothing.
// Show() is logged as Show(1) and Enable() as Enable(1, 1), their default arguments.
TEST_F(WidgetDataTest, EnablingShowingAndHidingAreRecordedAndToldToNobody) {
    Listen(kCheckBox, kTriStateControlProtocol);
    IControlView* view = Widget(kCheckBox);
    view->Enable(kFalse, kTrue);
    EXPECT_FALSE(view->IsEnabled());
    view->Hide();
    EXPECT_FALSE(view->IsVisible());
    view->Show();
    view->Enable();
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(view->IsEnabled());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"0x81C45 Enable(0, 1)", "0x81C45 Hide()", "0x81C45 Show(1)",
                                                 "0x81C45 Enable(1, 1)"}));
    EXPECT_TRUE(ObserverLog().empty());
}

// With recording off, all three changes still take effect and none is logged. After switching back
// on, only later calls appear.
TEST_F(WidgetDataTest, AWidgetLogSwitchedOffRecordsNothingUntilSwitchedOnAndTheWidgetsStillChange) {
    using Recording = host::OperationLog::Recording;
    IControlView* view = Widget(kCheckBox);
    const InterfacePtr<ITriStateControlData> state(view);
    TheHost().WidgetCalls().SetRecording(Recording::kOff);
    view->Hide();
    state->SetState(ITriStateControlData::kSelected, kTrue, kFalse);
    InterfacePtr<ITextControlData>(Widget(kCountText))->SetString(PMString("Off"));
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(state->IsSelected());

    TheHost().WidgetCalls().SetRecording(Recording::kOn);
    view->Show();
    EXPECT_EQ(Calls(), std::vector<std::string>{"0x81C45 Show(1)"});
}

} // namespace
