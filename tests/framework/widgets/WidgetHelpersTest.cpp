/*
 * Tests the widget helpers' normal paths against the fixture's panel. It covers finding a widget
 * at any depth, attaching the owner as an observer and detaching it, and setting check state,
 * text, enabled state and drop-down selection only when the value differs. Results are checked
 * through the host's log of widget calls and the observer log of notifications the owner received.
 * TearDown detaches the owner from every widget a test may attach to, so no attachment outlasts
 * its test.
 */
#include "framework/widgets/WidgetHelpers.h"
#include "sdk/observer/ISubject.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "sdk/widgets/WidgetMessages.h"
#include "tests/framework/widgets/WidgetHelperFixture.h"

namespace {

class WidgetHelpersTest : public WidgetHelperFixture {
protected:
    // Detaching when nothing is attached is harmless, as the double detach at 407 shows, so this
    // runs after every test.
    void TearDown() override {
        for (const auto& [widget, protocol] :
             {std::pair{kCheckBox, kTriStateControlProtocol},
              std::pair{kMixedCheckBox, kTriStateControlProtocol}, std::pair{kText, kTextControlProtocol}})
            DetachFromWidget(Owner().get(), widget, protocol);
        WidgetHelperFixture::TearDown();
    }

    // Reads the state through the widget's own interface rather than through a helper under test.
    int32 StateOf(WidgetID iWidgetID) {
        return InterfacePtr<ITriStateControlData>(Widget(iWidgetID))->GetState();
    }
    std::string TextOf(WidgetID iWidgetID) {
        return InterfacePtr<ITextControlData>(Widget(iWidgetID))->GetString().GetUTF8String();
    }
};

// kInnerText sits inside the group, so the search goes below the panel's direct children. A
// missing widget gives nullptr and no alert.
TEST_F(WidgetHelpersTest, AWidgetIsFoundAnywhereUnderThePanel) {
    EXPECT_EQ(FindPanelWidget(Owner().get(), kInnerText)->GetWidgetID(), kInnerText);
    EXPECT_EQ(FindPanelWidget(Owner().get(), kNoSuchWidget), nullptr);
    EXPECT_TRUE(AlertTexts().empty());
}

// Only one notification is logged, so the second attach added nothing.
TEST_F(WidgetHelpersTest, AttachingTwiceAttachesOnceAndDetachingEndsTheNotifications) {
    AttachToWidget(Owner().get(), kCheckBox, kTriStateControlProtocol);
    AttachToWidget(Owner().get(), kCheckBox, kTriStateControlProtocol);
    SetWidgetChecked(Owner().get(), kCheckBox, 1, true);
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"0x81C45 sent 0x1582 on 0x62B"});

    DetachFromWidget(Owner().get(), kCheckBox, kTriStateControlProtocol);
    DetachFromWidget(Owner().get(), kCheckBox, kTriStateControlProtocol);
    // After detaching, this change back to 0 adds no entry, so the log still holds one.
    SetWidgetChecked(Owner().get(), kCheckBox, 0, true);
    EXPECT_EQ(ObserverLog().size(), 1u);
}

// Unlike AttachToWidget, a missing widget here is not a bug and raises no alert.
TEST_F(WidgetHelpersTest, DetachingFromAWidgetThatIsNotThereIsQuiet) {
    EXPECT_NO_THROW(DetachFromWidget(Owner().get(), kNoSuchWidget, kTriStateControlProtocol));
    EXPECT_TRUE(AlertTexts().empty());
}

// The box is already 0 and 0 is asked for, so SetState is never called.
TEST_F(WidgetHelpersTest, AnUncheckedBoxLeftUncheckedIsNotTouched) {
    SetWidgetChecked(Owner().get(), kCheckBox, 0, true);
    EXPECT_TRUE(WidgetCalls().empty());
}

// Mixed (1) does not count as checked, so asking for 1 moves the box to 2 and notifies.
TEST_F(WidgetHelpersTest, AMixedBoxAskedToBeCheckedBecomesChecked) {
    AttachToWidget(Owner().get(), kMixedCheckBox, kTriStateControlProtocol);
    SetWidgetChecked(Owner().get(), kMixedCheckBox, 1, true);
    EXPECT_EQ(StateOf(kMixedCheckBox), ITriStateControlData::kSelected);
    EXPECT_EQ(WidgetCalls(), std::vector<std::string>{"0x81C48 SetState(2, 1, 1)"});
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"0x81C48 sent 0x1582 on 0x62B"});
    EXPECT_TRUE(IsWidgetSelected(Owner().get(), kMixedCheckBox));
}

// 7 counts as checked. The notify flag false appears as the last argument 0 in both recorded
// calls.
TEST_F(WidgetHelpersTest, AnyCheckedValueAboveZeroChecksAndTheNotifyFlagIsPassedOn) {
    SetWidgetChecked(Owner().get(), kCheckBox, 7, false);
    EXPECT_EQ(StateOf(kCheckBox), ITriStateControlData::kSelected);
    SetViewChecked(Widget(kCheckBox), false, false);
    EXPECT_EQ(StateOf(kCheckBox), ITriStateControlData::kUnselected);
    EXPECT_FALSE(IsWidgetSelected(Owner().get(), kCheckBox));
    EXPECT_EQ(WidgetCalls(),
              (std::vector<std::string>{"0x81C45 SetState(2, 1, 0)", "0x81C45 SetState(0, 1, 0)"}));
}

// The box is shown for the change and hidden again afterwards, and it keeps the new state 2.
TEST_F(WidgetHelpersTest, AHiddenBoxIsShownForTheChangeAndEndsHiddenWithTheNewState) {
    SetWidgetChecked(Owner().get(), kHiddenCheckBox, 1, false);
    EXPECT_EQ(WidgetCalls(),
              (std::vector<std::string>{"0x81C49 Show(1)", "0x81C49 SetState(2, 1, 0)", "0x81C49 Hide()"}));
    EXPECT_FALSE(Widget(kHiddenCheckBox)->IsVisible());
    EXPECT_EQ(StateOf(kHiddenCheckBox), ITriStateControlData::kSelected);
}

// The second, identical text reaches the widget neither as a call nor as a notification.
TEST_F(WidgetHelpersTest, TheSameTextIsSetOnceAndToldOnce) {
    AttachToWidget(Owner().get(), kText, kTextControlProtocol);
    SetWidgetText(Owner().get(), kText, PMString("12 notes"));
    SetWidgetText(Owner().get(), kText, PMString("12 notes"));
    EXPECT_EQ(TextOf(kText), "12 notes");
    EXPECT_EQ(WidgetCalls(), std::vector<std::string>{"0x81C44 SetString(\"12 notes\", 1, 1, 1)"});
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"0x81C44 sent 0x1540 on 0x603"});
}

// Setting the key and then its shown text "Notes" makes no calls, because the comparison uses the
// key's translation.
TEST_F(WidgetHelpersTest, ATextIsComparedAsItsTranslationAndSetTranslated) {
    // The widget holds the key "0x81C20diCount", which reads "Notes".
    PMString key;
    key.SetKey("0x81C20diCount", PMString::kDontTranslateDuringCall);
    SetWidgetText(Owner().get(), kText, key);
    PMString shown("Notes");
    shown.SetTranslatable(kFalse);
    SetWidgetText(Owner().get(), kText, shown);
    EXPECT_TRUE(WidgetCalls().empty()) << "the key's translation is the text shown already";

    PMString other;
    other.SetKey("0x81C20diAll", PMString::kDontTranslateDuringCall);
    // A different key is set as its translation, "All", and the stored string is marked as
    // translated.
    SetViewTextIfChanged(Widget(kText), other);
    EXPECT_EQ(WidgetCalls(), std::vector<std::string>{"0x81C44 SetString(\"All\", 1, 1, 1)"});
    EXPECT_TRUE(InterfacePtr<ITextControlData>(Widget(kText))->GetString().HasTranslated());
}

// A string marked untranslatable is set literally, without looking it up as a key.
TEST_F(WidgetHelpersTest, AnUntranslatableTextIsSetAsItStands) {
    PMString key("0x81C20diAll");
    key.SetTranslatable(kFalse);
    SetViewTextIfChanged(Widget(kInnerText), key);
    EXPECT_EQ(TextOf(kInnerText), "0x81C20diAll");
}

// kText starts enabled, so the first call and the repeated false call make no call. Only the two
// real changes are recorded.
TEST_F(WidgetHelpersTest, AWidgetIsEnabledOrDisabledOnlyWhenItsStateDiffers) {
    EnableWidget(Owner().get(), kText, true);
    EnableWidget(Owner().get(), kText, false);
    EnableWidget(Owner().get(), kText, false);
    EnableWidgetView(Widget(kText), true);
    EXPECT_EQ(WidgetCalls(), (std::vector<std::string>{"0x81C44 Enable(0, 1)", "0x81C44 Enable(1, 1)"}));
}

// -1 is accepted and stored as no selection. The notify flag reaches the last argument of Select.
TEST_F(WidgetHelpersTest, ADropDownSelectionIsReadAndSetThroughTheWidget) {
    EXPECT_EQ(GetWidgetDropDownSelection(Owner().get(), kDropDown), 0);
    SetWidgetDropDownSelection(Owner().get(), kDropDown, -1, false);
    EXPECT_EQ(GetDropDownSelection(Widget(kDropDown)), -1);
    SetDropDownSelection(Widget(kDropDown), 1, true);
    EXPECT_EQ(GetWidgetDropDownSelection(Owner().get(), kDropDown), 1);
    EXPECT_EQ(WidgetCalls(),
              (std::vector<std::string>{"0x81C40 Select(-1, 1, 0)", "0x81C40 Select(1, 1, 1)"}));
}

} // namespace
