/*
 * Checks that the plug-in's session settings, held on the workspace boss, reach a second host
 * through saved session data. In the first host, the plug-in's set-prefs command is created, given
 * a user filter and a from-date through its data interface, processed, and the session is saved.
 * The second host loads the module and then the saved data, and reads the settings back from the
 * workspace; the fields that were never set read as 0.
 */
#include "notespanel/IQLRYSessionPrefs.h"
#include "notespanel/IQLRYSetSessionPrefsCmdData.h"
#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/errors/AlertRecorder.h"
#include "runtime/loader/PlugInLoader.h"
#include "runtime/session/SessionData.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/command/CmdUtils.h"
#include "tests/e2e/PlugInIDs.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

namespace {

constexpr ClassID kSetSessionPrefsCmdBoss{0x81C23};

InterfacePtr<IQLRYSessionPrefs> PrefsOf(host::Host& ioHost) {
    // The query gives null when the workspace has no such interface, which the test asserts
    // against.
    return InterfacePtr<IQLRYSessionPrefs>(ioHost.GetHostBoss(host::kWorkspaceBoss));
}

// The real plug-in's settings, on the workspace as its resources add them, changed by its command in one
// host and read back from the saved session in the next.
TEST(SessionPrefsTest, TheSettingsTravelFromOneHostToTheNextThroughTheSessionData) {
    host::AlertRecorder::Clear();
    host::SessionData saved;
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, kQuillary);
        const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSessionPrefsCmdBoss));
        // The data interface is queried from the command object itself.
        const InterfacePtr<IQLRYSetSessionPrefsCmdData> data(command.get());
        ASSERT_TRUE(data);
        data->SetUserFilter(WideString(u"Ann Lee"));
        data->SetFromDate(IDTime(5));
        // The command must succeed before the session is saved, so the saved data carries its
        // changes.
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
        host::SaveSessionData(host, saved);
    }
    {
        host::Host host;
        host::PlugInLoader loader(host);
        loader.Load(QLRY_MODULE_PATH, kQuillary);
        // Loaded after the module, in the same order that ShownPanel uses.
        host::LoadSessionData(host, saved);
        const InterfacePtr<IQLRYSessionPrefs> prefs = PrefsOf(host);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->GetUserFilter(), WideString(u"Ann Lee"));
        EXPECT_EQ(prefs->GetFromDate().GetTime(), 5u);
        // The to-date and story filter were never set, so they read back as 0.
        EXPECT_EQ(prefs->GetToDate().GetTime(), 0u);
        EXPECT_EQ(prefs->GetStoryFilter(), 0u);
    }
    EXPECT_THAT(host::AlertRecorder::Alerts(), testing::IsEmpty());
}

} // namespace
