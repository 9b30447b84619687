/*
 * Opens the plug-in's about dialog on a host whose resources come from inline JSON. It checks the
 * dialog's info text, its observer's single attachment to the OK button, and that the dialog
 * closes both through Close and through pressing OK. Each case names which IObserver
 * implementation fills the dialog class's 0x11A slot: one ID registered by the plug-in, or one of
 * two FailingAboutObserver variants registered in SetUp. That ID is spliced into the JSON as a hex
 * string. No case may raise an alert, not even when the observer throws.
 */
#include "framework/failure/SCFailInfo.h"
#include "framework/frame/PCAboutDialogObserver.h"
#include "framework/frame/PPlugIn.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/observer/ObserverLedger.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IPanelControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/framework/failure/FailureFixture.h"

#include <stdexcept>

namespace {

// An about text that fails half-way, with a failure object or with any other exception.
template <bool kThrowsFailure> class FailingAboutObserver : public PCAboutDialogObserver {
public:
    using PCAboutDialogObserver::PCAboutDialogObserver;
    // Appends text before throwing, so the expected text shows what survives the throw. A failure
    // object keeps the built text and adds its own. Any other exception leaves only the fixed
    // error line.
    void BuildInfoText(PMString& ioText) override {
        ioText.Append("\nQuillary");
        // The template argument picks between an SCFailInfo with code 1234 and a message, and a
        // plain std::runtime_error.
        if (kThrowsFailure) {
            const PMString message("Disk full");
            throw SCFailInfo(1234, &message, nullptr);
        }
        throw std::runtime_error("no text");
    }
};

// Both IDs are registered in SetUp, and their Get() values go into the case table as the observer
// to name.
constexpr ImplementationID kFailureAboutObserver{0x9A10};
constexpr ImplementationID kForeignExceptionAboutObserver{0x9A11};

struct AboutTextCase {
    const char* name;
    uint32 observer;
    const char* expected;
};

// The expected strings are the exact info-widget contents for each observer.
const AboutTextCase kAboutTextCases[] = {
    {"NameVersionAndCopyrightBelowAnEmptyLine", 0x81C60, "\nQuillary 1.0 (c) us"},
    {"AFailureObjectAddsItsTextToWhatWasBuilt", kFailureAboutObserver.Get(),
     "\nQuillary\nQuillary<|Disk full>"},
    {"AnyOtherExceptionReplacesTheText", kForeignExceptionAboutObserver.Get(),
     "Error while creating info text!\n"},
};

// The plug-in's dialog 34600 laid out as its resources lay it out, on a class whose observer the case
// names.
class AboutDialogTest : public FailureFixture, public testing::WithParamInterface<AboutTextCase> {
protected:
    void SetUp() override {
        FailureFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<FailingAboutObserver<true>, IObserver>(kFailureAboutObserver));
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<FailingAboutObserver<false>, IObserver>(
                kForeignExceptionAboutObserver));
        // Builds the JSON string value for the observer, for example 0x9A10 becomes "\"0x9A10\"".
        const std::string observer = "\"0x" + ToHex(GetParam().observer) + "\"";
        // The JSON is split around the observer value and joined with +, so one resource text
        // serves every case.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
            "pluginID": "0x81C20",
            "strings": {"0x81C20pifString_About_NameVersionAndCopyright": "Quillary 1.0 (c) us"},
            "bossClasses": [{"id": "0x81C25", "interfaces": [
                {"iid": "0x601", "impl": "0x140"}, {"iid": "0x119", "impl": "0x180"}, {"iid": "0x607", "impl": "0x141"},
                {"iid": "0x29", "impl": "0x146"}, {"iid": "0x11A", "impl": )json" +
                                                            observer + R"json(}]}],
            "dialogs": [{"resourceID": "34600", "widgetID": "0x81C30", "class": "0x81C25", "widgets": [
                {"widgetID": "0x81C31", "class": "0x141"},
                {"widgetID": "0x602", "class": "0x143", "text": "OK"}]}]
        })json"));
    }

    // Formats the value as uppercase hex without a prefix, so 0x81C60 gives "81C60". 16 bytes hold
    // any 32-bit value's 8 digits plus the terminator.
    static std::string ToHex(uint32 iValue) {
        char text[16];
        std::snprintf(text, sizeof text, "%X", iValue);
        return text;
    }

    // The first dialog the host opened. It reads as null once that dialog is closed.
    IDialog* Dialog() { return TheHost().UI().Dialogs().DialogOf(0); }
    // Reaches the info widget through the dialog's panel control data and reads its text as UTF-8.
    std::string InfoText() {
        const InterfacePtr<IPanelControlData> panel(Dialog());
        const InterfacePtr<ITextControlData> text(
            panel->FindWidget(PCAboutDialogObserver::kInfoTextWidgetID, 1));
        return text->GetString().GetUTF8String();
    }
};

// Runs for every case, so the attachment and close checks hold whichever observer built the text.
TEST_P(AboutDialogTest, OpensWithTheInfoText) {
    OpenAboutDialog();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(InfoText(), GetParam().expected);
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
    const InterfacePtr<IPanelControlData> panel(Dialog());
    const IControlView* button = panel->FindWidget(PCAboutDialogObserver::kButtonWidgetID, 1);
    // Exactly one attachment is expected: the OK button, of class 0x143, as subject for observer
    // 0x11A.
    EXPECT_EQ(host::ObserverLedger::AttachmentsOf(Dialog()),
              std::vector<std::string>{"a subject of class 0x143 as observer 0x11A for protocol 0x62B"});
    EXPECT_NE(button, nullptr);

    Dialog()->Close();
    EXPECT_EQ(TheHost().UI().Dialogs().DialogOf(0), nullptr);
}

// The observer's attachment to the OK button lets the host's dialog base hear the press: the dialog closes
// and lets go of the observer.
TEST_P(AboutDialogTest, PressingOKClosesTheDialog) {
    // The button is driven through its tri-state data, as a press would drive it.
    OpenAboutDialog();
    const InterfacePtr<IPanelControlData> panel(Dialog());
    const InterfacePtr<ITriStateControlData> button(
        panel->FindWidget(PCAboutDialogObserver::kButtonWidgetID, 1));
    ASSERT_TRUE(button);
    // Going to unselected must not close the dialog. Only the move to selected counts as the
    // press.
    button->SetState(ITriStateControlData::kUnselected);
    EXPECT_NE(Dialog(), nullptr) << "a button going up closes nothing";

    button->SetState(ITriStateControlData::kSelected);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(TheHost().UI().Dialogs().Records()[0].closed);
    // An empty list means the observer was detached before the dialog let go of it.
    EXPECT_TRUE(host::ObserverLedger::GoneWhileAttached().empty());
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
}

// The fourth argument names each instance after its case, so failures read by case name.
INSTANTIATE_TEST_SUITE_P(Texts, AboutDialogTest, testing::ValuesIn(kAboutTextCases),
                         [](const testing::TestParamInfo<AboutTextCase>& info) { return info.param.name; });

} // namespace
