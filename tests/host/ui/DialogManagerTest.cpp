/*
 * Checks dialog creation through the session's IDialogMgr against resources loaded for one
 * plug-in. Create builds a resource descriptor from the current locale and the given plug-in, type
 * and ID, and then asks for a modal dialog. The host records every request in its dialog list,
 * whether or not a dialog was built. The tests follow a dialog from its closed, built state
 * through open, wait and close, and check each way the build can fail. They also check that
 * forgetting the plug-in closes its open dialog and drops its layouts.
 */
#include "runtime/base/OperationLog.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "sdk/text/WLocaleSetting.h"
#include "sdk/widgets/IDialog.h"
#include "sdk/widgets/IDialogMgr.h"
#include "sdk/widgets/ITextControlData.h"
#include "tests/host/widgets/WidgetTestObserver.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

constexpr PluginID kDialogPlugIn{0x81C20};
constexpr uint32 kAboutDialog = 34600;

// Plug-in 0x81C20's dialogs: 34600 (the test dialog class, text 0x81C31), 34601 (a class without a
// dialog face), 34602 (a layout whose text field cannot take a text).
class DialogManagerTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // Defines the test panel classes that the resources below can name.
        DefineTestPanelClasses(TheHost().Objects());
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({
            "pluginID": "0x81C20",
            "dialogs": [
                {"resourceID": "34600", "widgetID": "0x81C30", "class": "0x9602",
                 "widgets": [{"widgetID": "0x81C31", "class": "0x141", "text": "About"}]},
                {"resourceID": "34601", "widgetID": "0x81C32", "class": "0x140"},
                {"resourceID": "34602", "widgetID": "0x81C33", "class": "0x145",
                 "widgets": [{"widgetID": "0x81C34", "class": "0x142", "items": ["x"]}]}
            ]
        })"));
    }

    static IDialog* Create(PluginID iPlugIn, uint32 iType, uint32 iResourceID,
                           IPMUnknown* iOwnerP = nullptr) {
        const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        // The dialog manager is queried from the application object itself.
        const InterfacePtr<IDialogMgr> dialogs(application.get());
        const ResourceDescriptor rsrcDescriptor{WLocaleSetting::GetLocale(), iPlugIn, iType, iResourceID, 1};
        // The arguments are dialog type 1, modal kTrue and a flag of kFalse; the first test finds
        // each of them copied into the request record.
        return dialogs->CreateNewDialog(rsrcDescriptor, 1, kTrue, kFalse, iOwnerP);
    }

    host::DialogList& Dialogs() { return TheHost().UI().Dialogs(); }
};

TEST_F(DialogManagerTest, ADialogIsMadeClosedFromItsLayoutAndItsRequestRecorded) {
    IDialog* dialog = Create(kDialogPlugIn, kViewRsrcType, kAboutDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(InterfacePtr<IControlView>(dialog)->IsVisible());
    const InterfacePtr<IPanelControlData> panel(dialog);
    EXPECT_EQ(
        InterfacePtr<ITextControlData>(panel->FindWidget(WidgetID{0x81C31}, 1))->GetString().GetUTF8String(),
        "About");

    ASSERT_EQ(Dialogs().Records().size(), 1u);
    const host::DialogRecord& record = Dialogs().Records()[0];
    EXPECT_EQ(record.rsrcDescriptor.plugin, kDialogPlugIn);
    EXPECT_EQ(record.rsrcDescriptor.type, kViewRsrcType);
    EXPECT_EQ(record.rsrcDescriptor.id, kAboutDialog);
    EXPECT_EQ(record.dialogType, 1u);
    EXPECT_EQ(record.modal, kTrue);
    EXPECT_EQ(record.flag, kFalse);
    EXPECT_FALSE(record.withOwner);
    EXPECT_TRUE(record.made);
    EXPECT_FALSE(record.opened);
    EXPECT_EQ(Dialogs().DialogOf(0), dialog);
    // Building from resources sets the initial values without calling any widget, so the widget
    // call log stays empty.
    EXPECT_TRUE(TheHost().WidgetCalls().Lines().empty());
}

TEST_F(DialogManagerTest, OpeningAttachesTheObserverAndClosingDetachesItAndLetsTheDialogGo) {
    const int liveBefore = host::ObjectModel::LiveBossCount();
    IDialog* dialog = Create(kDialogPlugIn, kViewRsrcType, kAboutDialog);
    dialog->Open();
    // A second Open must not attach the observer again; the log below shows only one AutoAttach.
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(InterfacePtr<IControlView>(dialog)->IsVisible());
    EXPECT_EQ(dialog->WaitForDialog(), 0);
    // WaitForDialog returns 0 at once and leaves the dialog open, and the record counts one wait.
    EXPECT_TRUE(dialog->IsOpen()) << "nobody answers the stand-in's dialogs";
    dialog->Close();

    EXPECT_EQ(WidgetTestObserver::sLog, (std::vector<std::string>{"AutoAttach", "AutoDetach"}));
    const host::DialogRecord& record = Dialogs().Records()[0];
    EXPECT_TRUE(record.opened);
    EXPECT_EQ(record.waits, 1);
    EXPECT_TRUE(record.closed);
    EXPECT_EQ(Dialogs().DialogOf(0), nullptr);
    // Close releases the dialog, so DialogOf(0) becomes null and the count of live objects returns
    // to where it was.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore);
}

TEST_F(DialogManagerTest, WithoutAUsableLayoutNoDialogIsMadeAndTheRequestIsStillRecorded) {
    struct Case {
        const char* name;
        PluginID plugIn;
        uint32 type;
        uint32 resourceID;
        const char* buildError;
    };
    // The first four rows are missing or unsuitable resources and leave the build error empty;
    // only the fifth reaches building, and it fails on a widget whose path appears in the message.
    const Case cases[] = {
        {"unknown resource", kDialogPlugIn, kViewRsrcType, 34699, ""},
        {"another plug-in's", PluginID{0x5000}, kViewRsrcType, kAboutDialog, ""},
        {"no view resource", kDialogPlugIn, 0x49434F4E, kAboutDialog, ""},
        {"no dialog face", kDialogPlugIn, kViewRsrcType, 34601, ""},
        {"a layout that cannot be built", kDialogPlugIn, kViewRsrcType, 34602,
         "plug-in 0x81C20 dialog 34602 widget 0x81C33 > widget 0x81C34: has items but class 0x142 carries no "
         "interface 1591"},
    };
    for (const Case& each : cases) {
        const int liveBefore = host::ObjectModel::LiveBossCount();
        EXPECT_EQ(Create(each.plugIn, each.type, each.resourceID), nullptr) << each.name;
        EXPECT_FALSE(Dialogs().Records().back().made) << each.name;
        EXPECT_EQ(Dialogs().Records().back().buildError, each.buildError) << each.name;
        // Whatever was half built must also be released, so the object count is unchanged after
        // each failure.
        EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore) << each.name << ": what was built is gone";
    }
}

TEST_F(DialogManagerTest, TheOwnerIsOnlyRecorded) {
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    // Passing an owner shows up only as withOwner in the record.
    ASSERT_NE(Create(kDialogPlugIn, kViewRsrcType, kAboutDialog, application.get()), nullptr);
    EXPECT_TRUE(Dialogs().Records()[0].withOwner);
}

TEST_F(DialogManagerTest, ForgettingThePlugInClosesItsOpenDialogAndDropsItsLayouts) {
    Create(kDialogPlugIn, kViewRsrcType, kAboutDialog)->Open();
    // Forgetting the plug-in closes its open dialog, which detaches the observer, and removes its
    // layouts, so the same request then gives null.
    TheHost().ForgetPlugIn(kDialogPlugIn);
    EXPECT_EQ(WidgetTestObserver::sLog, (std::vector<std::string>{"AutoAttach", "AutoDetach"}));
    EXPECT_TRUE(Dialogs().Records()[0].closed);
    EXPECT_EQ(Create(kDialogPlugIn, kViewRsrcType, kAboutDialog), nullptr);
}

} // namespace
