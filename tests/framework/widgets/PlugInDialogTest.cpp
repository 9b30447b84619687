/*
 * Tests OpenPlugInDialog on the widget-helper host, with the plug-in's dialog resource loaded in
 * SetUp. A successful call leaves one dialog record: it holds the resource descriptor for the UI
 * locale, is modal and opened, and was waited for once. A missing host object ends in a silent
 * fail whose bug code names kDialogTag and a line. Without a session, the call aborts silently and
 * makes no dialog.
 */
#include "framework/failure/FailThrow.h"
#include "framework/widgets/HostObjects.h"
#include "runtime/HostClasses.h"
#include "sdk/session/IApplication.h"
#include "sdk/text/WLocaleSetting.h"
#include "sdk/widgets/IDialogMgr.h"
#include "tests/framework/widgets/WidgetHelperFixture.h"

#include <functional>

namespace {

// The file tag that the bug codes of a failed call carry.
constexpr FileTag kDialogTag = MakeFileTag("*UID");
constexpr uint32 kAboutDialog = 34600;

// The fixture's host with the plug-in's dialog 34600 (the test dialog, whose observer logs).
class PlugInDialogTest : public WidgetHelperFixture {
protected:
    void SetUp() override {
        WidgetHelperFixture::SetUp();
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x81C20", "dialogs": [
            {"resourceID": "34600", "widgetID": "0x81C30", "class": "0x9602"}]})"));
    }

    const std::vector<host::DialogRecord>& Records() { return UI().Dialogs().Records(); }
};

TEST_F(PlugInDialogTest, TheDialogIsMadeFromThePlugInsViewResourceForTheUILocaleOpenedAndWaitedFor) {
    // Language group 4 shows up as the high byte of the locale's language word.
    TheHost().SetUILanguageGroup(4);
    EXPECT_EQ(OpenPlugInDialog(kAboutDialog, true), 0);
    ASSERT_EQ(Records().size(), 1u);
    const host::DialogRecord& record = Records()[0];
    EXPECT_EQ(record.rsrcDescriptor.locale.languageWord, WLocaleSetting::GetLocale().languageWord);
    EXPECT_EQ(record.rsrcDescriptor.locale.languageWord >> 8, 4);
    EXPECT_EQ(record.rsrcDescriptor.locale.regionWord, WLocaleSetting::GetLocale().regionWord);
    EXPECT_EQ(record.rsrcDescriptor.plugin, PluginID{0x81C20});
    EXPECT_EQ(record.rsrcDescriptor.type, 0x56494557u) << "'VIEW'";
    EXPECT_EQ(record.rsrcDescriptor.id, kAboutDialog);
    EXPECT_EQ(record.rsrcDescriptor.flags, 1);
    EXPECT_EQ(record.dialogType, 1u);
    EXPECT_EQ(record.modal, kTrue);
    EXPECT_EQ(record.flag, kTrue);
    EXPECT_FALSE(record.withOwner);
    EXPECT_TRUE(record.opened);
    EXPECT_EQ(record.waits, 1);
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"AutoAttach"});
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(PlugInDialogTest, TheFlagIsPassedOn) {
    OpenPlugInDialog(kAboutDialog, false);
    EXPECT_EQ(Records().at(0).flag, kFalse);
}

TEST_F(PlugInDialogTest, EachMissingObjectIsReportedWithItsLine) {
    // Each case takes away one more object of the host.
    struct Case {
        const char* name;
        std::function<void(host::ObjectModel&)> takeAway;
        SourceLine line;
    };
    // The removals add up across iterations. The first case only asks for a dialog without a
    // resource, the second also lacks the dialog manager, and the third lacks the application as
    // well, so each reports a different line.
    const Case cases[] = {
        {"no dialog", [](host::ObjectModel&) {}, 589},
        {"no dialog manager",
         [](host::ObjectModel& objects) {
             objects.RemoveInterface(host::kApplicationBoss, IDialogMgr::kDefaultIID);
         },
         581},
        {"no application",
         [](host::ObjectModel& objects) {
             objects.RemoveInterface(host::kApplicationBoss, IApplication::kDefaultIID);
         },
         578},
    };
    for (const Case& each : cases) {
        each.takeAway(TheHost().Objects());
        // A fresh session lets the alert show, and clearing the recorder keeps the previous case's
        // alert out of the comparison.
        TheHost().StartSession();
        host::AlertRecorder::Clear();
        ErrorCode thrown = kSuccess;
        try {
            // 34601 has no resource, so even the first case, which removes nothing, fails.
            OpenPlugInDialog(kAboutDialog + 1, true);
        } catch (const SCFailInfo& failure) {
            thrown = failure.GetCode();
        }
        EXPECT_EQ(thrown, SCSilentFailCode) << each.name;
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kDialogTag, each.line)}) << each.name;
    }
}

// Without a session no alert can show the report (line 575); the silent abort still ends the call.
TEST_F(PlugInDialogTest, WithoutASessionTheCallEndsInTheSilentAbort) {
    TheHost().EndSession();
    ErrorCode thrown = kSuccess;
    try {
        OpenPlugInDialog(kAboutDialog, true);
    } catch (const SCFailInfo& failure) {
        thrown = failure.GetCode();
    }
    EXPECT_EQ(thrown, SCSilentFailCode);
    // The aborted call leaves no dialog record.
    EXPECT_TRUE(Records().empty());
}

} // namespace
