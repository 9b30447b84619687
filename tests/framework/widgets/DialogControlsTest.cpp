/*
 * Tests the dialog-control wrappers PCDlgControl, PCStaticText and PCTextEdit against dialogs the
 * host builds from resources. The fixture registers an observer implementation, loads a plug-in
 * resource set with one string, one boss class and two dialogs that share one widget list, and
 * opens the first dialog. Each wrapper is built from a widget ID and a dialog's observer, reaches
 * its widget through that dialog, and forwards calls to it; the host logs widget calls, and the
 * tests read that log back. A plain control whose widget is missing ignores setters and answers
 * empty values, while the static-text and text-edit forms raise bug alerts that CatchFailure
 * collects.
 */
#include "framework/widgets/HostObjects.h"
#include "framework/widgets/PCDlgControl.h"
#include "framework/widgets/PCStaticText.h"
#include "framework/widgets/PCTextEdit.h"
#include "runtime/base/OperationLog.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/ObserverLedger.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/observer/IObserver.h"
#include "sdk/widgets/CDialogObserver.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/IStaticTextAttributes.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITextValue.h"
#include "sdk/widgets/WidgetMessages.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/CatchFailure.h"
#include "tests/support/GuardedCall.h"
#include "tests/support/HostFixture.h"

namespace {

constexpr WidgetID kDialogText{0x9C10};
constexpr WidgetID kDialogEdit{0x9C11};
constexpr WidgetID kDialogGroup{0x9C12};
constexpr WidgetID kDialogInnerText{0x9C13};
constexpr WidgetID kDialogButton{0x9C14};
constexpr WidgetID kNoSuchDialogWidget{0x9C99};
constexpr uint32 kFirstTestDialog = 34601;
constexpr uint32 kSecondTestDialog = 34602;

// Two dialogs of the plug-in with the same widgets, inside a guard as the dialog code that drives them: a
// static text, a text edit, a group holding another static text, and a button.
class DialogControlsTest : public GuardedCall<HostFixture> {
protected:
    // The observer implementation is registered under the ID that the boss class lists with impl
    // 0x9C01, so each dialog's observer is a CDialogObserver. The dialog is opened only after the
    // resources that describe it are loaded.
    void SetUp() override {
        GuardedCall::SetUp();
        LoadBugAlertCodes(TheHost());
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<CDialogObserver, IObserver>(ImplementationID{0x9C01}));
        // One widget list is spliced into both dialogs, so each dialog gets its own widgets with
        // the same IDs. 0x9C15 is a second text in the group, after the inner text.
        const std::string widgets = R"("widgets": [
            {"widgetID": "0x9C10", "class": "0x141", "frame": [10, 10, 110, 30], "text": "Start"},
            {"widgetID": "0x9C11", "class": "0x14C", "frame": [10, 40, 110, 60]},
            {"widgetID": "0x9C12", "class": "0x140", "frame": [10, 70, 210, 120], "widgets": [
                {"widgetID": "0x9C13", "class": "0x141", "frame": [0, 0, 50, 20]},
                {"widgetID": "0x9C15", "class": "0x141", "frame": [0, 20, 50, 40]}]},
            {"widgetID": "0x9C14", "class": "0x143", "frame": [120, 10, 200, 30]}])";
        // The string key begins with the plug-in's ID, and the &{nl} in its value is shown as a
        // line feed.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x81C20",
            "strings": {"0x81C20diGreeting": "Hello&{nl}you"},
            "bossClasses": [{"id": "0x9C00", "interfaces": [
                {"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"}, {"iid": "0x607", "impl": "0x141"},
                {"iid": "0x29", "impl": "0x146"}, {"iid": "0x11A", "impl": "0x9C01"}]}],
            "dialogs": [
                {"resourceID": "34601", "widgetID": "0x9C30", "class": "0x9C00", "frame": [0, 0, 300, 200], )" +
                                                            widgets + R"(},
                {"resourceID": "34602", "widgetID": "0x9C31", "class": "0x9C00", "frame": [0, 0, 300, 200], )" +
                                                            widgets + R"(}]})"));
        // Dialog records count from 0 in opening order, so this dialog is record 0 and one opened
        // later in a test is record 1.
        OpenPlugInDialog(kFirstTestDialog, false);
    }

    IDialog* DialogOf(std::size_t iRecord) { return TheHost().UI().Dialogs().DialogOf(iRecord); }
    IObserver* Observer(std::size_t iRecord = 0) {
        return InterfacePtr<IObserver>(DialogOf(iRecord)).get(); // the dialog holds it
    }
    IControlView* Widget(WidgetID iWidget, std::size_t iRecord = 0) {
        return InterfacePtr<IPanelControlData>(DialogOf(iRecord))->FindWidget(iWidget, 9999);
    }
    const std::vector<std::string>& Log() { return TheHost().WidgetCalls().Lines(); }
    void ClearLog() { TheHost().WidgetCalls().Clear(); }
    std::string TextOf(WidgetID iWidget) {
        // Reads the text straight from the widget of dialog 0, not through the wrapper under test.
        return InterfacePtr<ITextControlData>(Widget(iWidget))->GetString().GetUTF8String();
    }
};

TEST_F(DialogControlsTest, AControlWithItsWidgetForwardsToTheView) {
    PCDlgControl control(kDialogText, Observer(), kTextControlProtocol);
    EXPECT_EQ(control.GetControlView(), Widget(kDialogText));
    EXPECT_EQ(control.GetFrame(), PMRect(10, 10, 110, 30));
    control.MoveBy(PMPoint(5, 1));
    EXPECT_EQ(control.GetFrame(), PMRect(15, 11, 115, 31));
    // Resize keeps the top-left corner: 15,11 plus 20 by 10 gives 35,21.
    control.Resize(20, 10);
    EXPECT_EQ(control.GetFrame(), PMRect(15, 11, 35, 21));
    control.MoveTo(0, 0);
    // MoveTo(0, 0) moves the top-left corner and keeps the 20 by 10 size.
    EXPECT_EQ(control.GetBBox(), PMRect(0, 0, 20, 10));
    control.SetFrameBinding(kBindRight);
    EXPECT_EQ(control.GetFrameBinding(), kBindRight);
    control.Hide();
    EXPECT_FALSE(control.IsVisible());
    control.Show(kTrue);
    EXPECT_TRUE(control.IsVisible());
    EXPECT_TRUE(control.GetVisibleState());
    control.SetRsrcID(600);
    EXPECT_EQ(control.GetRsrcID(), 600u);
    // The widget reports the plug-in ID of the loaded resources.
    EXPECT_EQ(Widget(kDialogText)->GetRsrcPluginID(), PluginID{0x81C20});
    control.Hilite();
    EXPECT_TRUE(Widget(kDialogText)->IsHilited());
    control.Unhilite();
    EXPECT_FALSE(Widget(kDialogText)->IsHilited());
    // ForceRedraw must release every region it creates, so the live-region count is unchanged.
    const int regions = host::LiveRegionCount();
    control.ForceRedraw();
    EXPECT_EQ(host::LiveRegionCount(), regions);
}

TEST_F(DialogControlsTest, AControlWithoutItsWidgetDoesNothingAndAnswersNothing) {
    PCDlgControl control(kNoSuchDialogWidget, Observer(), kTextControlProtocol);
    // Drops the widget calls made while opening, so any later entry in the log would come from the
    // control.
    ClearLog();
    control.SetFrame(PMRect(1, 2, 3, 4));
    control.Resize(5, 5);
    control.MoveTo(1, 1);
    control.MoveBy(PMPoint(1, 1));
    control.SetFrameBinding(kBindRight);
    control.Hilite();
    control.Unhilite();
    control.Show(kTrue);
    control.Hide();
    control.Enable();
    control.Disable();
    control.SetEnable(kTrue, kTrue);
    control.Validate();
    control.Invalidate();
    control.PassToPanel(0);
    control.PassToParentPanel();
    control.SetRsrcID(5);
    control.ForceRedraw();
    control.AttachDefaultObserver();
    control.DetachDefaultObserver();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(control.GetControlView(), nullptr);
    EXPECT_EQ(control.GetFrame(), PMRect());
    EXPECT_EQ(control.GetBBox(), PMRect());
    EXPECT_EQ(control.GetFrameBinding(), kBindNone);
    EXPECT_FALSE(control.IsVisible());
    EXPECT_FALSE(control.IsEnabled());
    EXPECT_FALSE(control.GetVisibleState());
    EXPECT_EQ(control.GetRsrcID(), 0u);
    // Not one of these calls on the missing widget raises an alert.
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(DialogControlsTest, EnableAndDisableChangeOnlyWhatIsNotAsAskedAlready) {
    PCDlgControl control(kDialogButton, Observer(), kTriStateControlProtocol);
    ClearLog();
    control.Enable();
    control.Disable();
    control.Disable();
    control.Enable();
    // The first Enable finds the button enabled and logs nothing. The first Disable logs Enable(0,
    // 1), the second finds it disabled already, and the last Enable logs Enable(1, 1).
    EXPECT_EQ(Log(), (std::vector<std::string>{"0x9C14 Enable(0, 1)", "0x9C14 Enable(1, 1)"}));
}

TEST_F(DialogControlsTest, TheKeptTextHasItsLineBreaksAsLineFeeds) {
    PCDlgControl control(kDialogText, Observer(), kTextControlProtocol);
    EXPECT_FALSE(control.HasText());
    control.SetText(PMString("a\r\nb"));
    // Each break character becomes its own line feed, so "\r\n" gives two.
    EXPECT_EQ(control.GetText().GetUTF8String(), "a\n\nb");
    EXPECT_TRUE(control.HasText());
}

TEST_F(DialogControlsTest, PassingToAPanelMovesTheWidgetThere) {
    PCDlgControl text(kDialogText, Observer(), kTextControlProtocol);
    // -1 puts the widget at the end of the dialog's panel, which is why the last index is checked.
    text.PassToPanel(-1);
    const InterfacePtr<IPanelControlData> dialog(DialogOf(0));
    EXPECT_EQ(dialog->GetWidget(dialog->Length() - 1), Widget(kDialogText));
    PCDlgControl inner(kDialogInnerText, Observer(), kTextControlProtocol);
    // The inner text starts at index 0 of the group; passing it to its parent panel puts it at the
    // end, after 0x9C15.
    inner.PassToParentPanel();
    EXPECT_EQ(InterfacePtr<IPanelControlData>(Widget(kDialogGroup))->GetWidget(1), Widget(kDialogInnerText));
}

// A control whose OnChange takes the changes of its own widget.
class ChangeTakingControl : public PCDlgControl {
public:
    using PCDlgControl::PCDlgControl;
    // Claims every change it is given, so HandleChange's answer shows whether OnChange was
    // reached.
    bool OnChange(ChangeID, void*) override { return true; }
};

TEST_F(DialogControlsTest, AChangeIsTheControlsOnlyForItsOwnWidget) {
    ChangeTakingControl control(kDialogButton, Observer(), kTriStateControlProtocol);
    EXPECT_TRUE(control.HandleChange(kTrueStateMessage, Widget(kDialogButton), nullptr));
    // A change from another widget does not reach OnChange. A plain PCDlgControl answers false
    // even for a change from its own widget.
    EXPECT_FALSE(control.HandleChange(kTrueStateMessage, Widget(kDialogText), nullptr));
    EXPECT_FALSE(PCDlgControl(kDialogButton, Observer(), kTriStateControlProtocol)
                     .HandleChange(kTrueStateMessage, Widget(kDialogButton), nullptr));
}

TEST_F(DialogControlsTest, TheObserverIsAttachedOnceAndDetached) {
    PCDlgControl control(kDialogButton, Observer(), kTriStateControlProtocol);
    control.AttachDefaultObserver();
    // A second attach for the same protocol adds no entry, so the ledger shows one attachment.
    control.AttachObserver(kTriStateControlProtocol);
    EXPECT_EQ(host::ObserverLedger::AttachmentsOf(Observer()),
              std::vector<std::string>{"a subject of class 0x143 as observer 0x11A for protocol 0x62B"});
    control.DetachDefaultObserver();
    EXPECT_TRUE(host::ObserverLedger::AttachmentsOf(Observer()).empty());
}

TEST_F(DialogControlsTest, ANullObserverFailsTheArgumentCheck) {
    // The constructor's argument check raises a failure, which CatchFailure turns into an alert
    // naming the failed condition.
    CatchFailure([] { PCDlgControl control(kDialogText, nullptr, kTextControlProtocol); });
    ASSERT_EQ(AlertTexts().size(), 1u);
    EXPECT_NE(AlertTexts()[0].find("iObserverP != NULL"), std::string::npos);
}

// Attach to another dialog's observer keeps that dialog's panel, and lets the first dialog go.
TEST_F(DialogControlsTest, AttachingToAnotherDialogKeepsThatDialogsPanel) {
    PCDlgControl control(kDialogText, Observer(0), kTextControlProtocol);
    OpenPlugInDialog(kSecondTestDialog, false);
    // Rebinds the control to a widget of dialog 1 through that dialog's observer.
    control.Attach(kDialogEdit, Observer(1));
    EXPECT_EQ(control.GetControlView(), Widget(kDialogEdit, 1));

    const int before = host::ObjectModel::LiveBossCount();
    // The live-boss count drops once dialog 0 is closed, so after Attach the control holds nothing
    // of dialog 0.
    DialogOf(0)->Close();
    EXPECT_LT(host::ObjectModel::LiveBossCount(), before) << "the first dialog went";
    EXPECT_EQ(control.GetControlView(), Widget(kDialogEdit, 1));
}

// A wrapper may outlive the dialog's opening: it holds the dialog's panel, so its widget is still there to
// answer, and the dialog goes with the wrapper.
TEST_F(DialogControlsTest, AControlOutlivingItsClosedDialogStillReachesItsWidget) {
    const int before = host::ObjectModel::LiveBossCount();
    {
        // The wrapper is made before the close; the unchanged live-boss count shows that the
        // dialog's objects stay while it lives.
        PCStaticText text(kDialogText, Observer());
        DialogOf(0)->Close();
        EXPECT_EQ(text.GetDisplayedText().GetUTF8String(), "Start");
        text.SetDisplayedText(PMString("0x81C20diGreeting"), kFalse);
        EXPECT_EQ(text.GetDisplayedText().GetUTF8String(), "Hello\nyou");
        EXPECT_EQ(host::ObjectModel::LiveBossCount(), before);
    }
    // Leaving the scope destroys the wrapper, and the dialog's objects go with it.
    EXPECT_LT(host::ObjectModel::LiveBossCount(), before);
}

struct DisplayedTextCase {
    const char* name;
    const char* given;
    const char* shown;
};

// Each &{nl} becomes one line feed, and a key is translated before its marks are replaced.
const DisplayedTextCase kDisplayedTextCases[] = {
    {"TwoMarksAtTheEndAreTwoLineFeeds", "x&{nl}&{nl}", "x\n\n"},
    {"AMarkAloneIsOneLineFeed", "&{nl}", "\n"},
    {"AKeyIsTranslatedFirst", "0x81C20diGreeting", "Hello\nyou"},
    {"PlainTextStays", "plain", "plain"},
};

// Reuses the dialog fixture, so each case runs on a freshly opened dialog.
class DisplayedTextTest : public DialogControlsTest, public testing::WithParamInterface<DisplayedTextCase> {};

TEST_P(DisplayedTextTest, ShowsTheTextWithItsLineFeeds) {
    PCStaticText text(kDialogText, Observer());
    text.SetDisplayedText(PMString(GetParam().given), kFalse);
    EXPECT_EQ(TextOf(kDialogText), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, DisplayedTextTest, testing::ValuesIn(kDisplayedTextCases),
                         [](const testing::TestParamInfo<DisplayedTextCase>& info) {
                             return info.param.name;
                         });

TEST_F(DialogControlsTest, AStaticTextKeepsItsThirdAttributeOffAndForwardsTheOthers) {
    const InterfacePtr<IStaticTextAttributes> attributes(Widget(kDialogText));
    PCStaticText text(kDialogText, Observer());
    EXPECT_EQ(text.GetKind(), 1547u);
    // The constructor has already turned the widget's third value off.
    EXPECT_EQ(attributes->GetThirdValue(), kFalse);
    text.SetTextAttribute1(kTrue);
    text.SetTextAttribute2(7);
    text.SetTextAttribute4(9);
    EXPECT_EQ(text.GetTextAttribute1(), kTrue);
    EXPECT_EQ(text.GetTextAttribute2(), 7);
    EXPECT_EQ(text.GetTextAttribute4(), 9);
    text.SetTextAttribute3(kTrue);
    const InterfacePtr<IStaticTextAttributes> inner(Widget(kDialogInnerText));
    text.Attach(kDialogInnerText, Observer());
    // SetTextAttribute3(kTrue) was called, yet the newly attached widget still has the third value
    // off, so the wrapper applies kFalse to each widget it binds.
    EXPECT_EQ(inner->GetThirdValue(), kFalse);
}

TEST_F(DialogControlsTest, AStaticTextWithoutItsWidgetFailsAtConstruction) {
    CatchFailure([&] { PCStaticText text(kNoSuchDialogWidget, Observer()); });
    // A missing widget makes the constructor raise one bug alert carrying its file tag and code.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(MakeFileTag("*STx"), 46)});
}

struct EditValueCase {
    const char* name;
    PCEditValue value;
    const char* text;
};

const EditValueCase kEditValueCases[] = {
    {"AWholeNumberIsWrittenAsItsText", {true, 5.0}, "5"},
    {"ANegativeWholeNumber", {true, -12.0}, "-12"},
    {"AFractionGoesThroughTheNumberForm", {true, 5.5}, "5.5"},
    {"NoValueEmptiesTheText", {false, 3.0}, ""},
};

class EditValueTest : public DialogControlsTest, public testing::WithParamInterface<EditValueCase> {};

TEST_P(EditValueTest, WritesTheValue) {
    PCTextEdit edit(kDialogEdit, Observer());
    // "old" is set first, so the no-value case shows that SetValue clears the text rather than
    // leaving it.
    edit.SetDisplayedText(PMString("old"), kFalse);
    edit.SetValue(GetParam().value);
    EXPECT_EQ(TextOf(kDialogEdit), GetParam().text);
    const PCEditValue read = edit.GetValue();
    EXPECT_EQ(read.valid, GetParam().value.valid);
    // The value is compared only when valid, since an emptied text has no number to give.
    if (read.valid) {
        EXPECT_EQ(read.value, GetParam().value.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EditValueTest, testing::ValuesIn(kEditValueCases),
                         [](const testing::TestParamInfo<EditValueCase>& info) { return info.param.name; });

TEST_F(DialogControlsTest, ATextEditForwardsItsAttributesAndReformatsItsNumber) {
    PCTextEdit edit(kDialogEdit, Observer());
    EXPECT_EQ(edit.GetKind(), PCTextEdit::kTextEditKind);
    edit.SetMaxNumChars(10);
    edit.SetReadOnly(true);
    edit.SetMinimum(-1.5);
    edit.SetMaximum(99.0);
    edit.SetRangeChecked(true);
    EXPECT_EQ(edit.GetMaxNumChars(), 10);
    EXPECT_TRUE(edit.GetReadOnly());
    EXPECT_EQ(edit.GetMinimum(), -1.5);
    EXPECT_EQ(edit.GetMaximum(), 99.0);
    EXPECT_TRUE(edit.IsRangeChecked());
    // ReformatValue reads " 2.50 " as 2.5 and writes that back without the spaces or the trailing
    // zero.
    edit.SetDisplayedText(PMString(" 2.50 "), kFalse);
    edit.ReformatValue();
    EXPECT_EQ(TextOf(kDialogEdit), "2.5");
    edit.SetDisplayedText(PMString("abc"), kFalse);
    // Text that is no number gives an invalid value.
    EXPECT_FALSE(edit.GetValue().valid);
}

TEST_F(DialogControlsTest, ATextEditOnAStaticTextLacksItsEditInterfaces) {
    PCTextEdit edit(kDialogText, Observer());
    // A static text lacks the edit interfaces, so each call raises its own bug alert, and the
    // alerts come in call order.
    CatchFailure([&] { edit.GetMaxNumChars(); });
    CatchFailure([&] { edit.IsRangeChecked(); });
    CatchFailure([&] { edit.GetValue(); });
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{BugCode(MakeFileTag("*MEA"), 385), BugCode(MakeFileTag("*MEA"), 399),
                                        BugCode(MakeFileTag("*MEA"), 336)}));
}

} // namespace
