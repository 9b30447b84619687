#include "notespanel/StoreSessionPrefs.h"
#include "runtime/session/SessionData.h"
#include "tests/notespanel/SessionPrefsFixture.h"
#include "tests/support/TestReportSite.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

using testing::IsEmpty;

using SessionPrefsSessionDataTest = SessionPrefsFixture;

// The settings that the panel stored come back into the next session through the host's session data,
// without being announced as changes when they are read.
TEST_F(SessionPrefsSessionDataTest, TheStoredSettingsComeBackInTheNextSession) {
    StoreSessionPrefs(kTestTag, 1, 2, [](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetStoryFilter(1); });
    StoreSessionPrefs(kTestTag, 1, 2,
                      [](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetUserFilter(WideString(u"Ann")); });
    StoreSessionPrefs(kTestTag, 1, 2,
                      [](IQLRYSetSessionPrefsCmdData& ioData) { ioData.SetToDate(IDTime(7)); });
    host::SessionData data;
    host::SaveSessionData(TheHost(), data);

    TheHost().StartSession();
    ASSERT_EQ(Describe(*Prefs()), "story 0, user , from 0, to 0");
    const int dirtiedBefore = Dirtied();
    host::LoadSessionData(TheHost(), data);
    EXPECT_EQ(Describe(*Prefs()), "story 1, user Ann, from 0, to 7");
    EXPECT_EQ(Dirtied(), dirtiedBefore);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// Stored data cut short in the middle of the to date: the host names the settings' implementation, and
// the to date is not half read.
TEST_F(SessionPrefsSessionDataTest, DamagedSettingsAreNamedAndNotHalfRead) {
    host::SessionData data;
    data.implementations[kPrefsImplementation] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 1};
    try {
        host::LoadSessionData(TheHost(), data);
        ADD_FAILURE() << "the damaged data was read";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "session data of implementation 0x81C24: reading it left error 512 pending (it read past the "
            "end of its data)");
    }
    EXPECT_EQ(Describe(*Prefs()), "story 0, user , from 5, to 0");
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

} // namespace
