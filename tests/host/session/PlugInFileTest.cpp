/*
 * Checks that IPlugInList gives a file recorded through host::PlugInFiles::Record only while the
 * host has that plug-in loaded. It also checks that a loaded plug-in with no recorded file gets
 * none.
 */
#include "runtime/Host.h"
#include "runtime/session/PlugInFiles.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

constexpr PluginID kRecordedPlugIn{0x9300};
constexpr PluginID kUnrecordedPlugIn{0x9301};

class PlugInFileTest : public HostOnlyFixture {
protected:
    bool16 AskFile(PluginID iPlugIn, IDFile& oFile) const {
        // Queries the list from the current session on every call, so the answer follows the
        // host's state at that moment.
        InterfacePtr<IPlugInList> plugIns(GetExecutionContextSession(), IPlugInList::kDefaultIID);
        return plugIns->GetPluginFile(iPlugIn, oFile);
    }
};

TEST_F(PlugInFileTest, ThePlugInListAnswersTheRecordedFileWhileThePlugInIsLoaded) {
    host::PlugInFiles::Record(kRecordedPlugIn, IDFile(u"C:\\Plug-Ins\\Test.pln"));
    const IDFile untouched(u"untouched");
    IDFile file = untouched;
    // The file is recorded but the plug-in is not loaded, so the call fails and file keeps its
    // value.
    EXPECT_FALSE(AskFile(kRecordedPlugIn, file));
    EXPECT_EQ(file, untouched);

    TheHost().SetPlugInLoaded(kRecordedPlugIn, true);
    EXPECT_TRUE(AskFile(kRecordedPlugIn, file));
    EXPECT_EQ(file.GetTString(), u"C:\\Plug-Ins\\Test.pln");

    TheHost().SetPlugInLoaded(kRecordedPlugIn, false);
    EXPECT_FALSE(AskFile(kRecordedPlugIn, file));
}

TEST_F(PlugInFileTest, ALoadedPlugInWithoutARecordedFileHasNone) {
    TheHost().SetPlugInLoaded(kUnrecordedPlugIn, true);
    IDFile file;
    EXPECT_FALSE(AskFile(kUnrecordedPlugIn, file));
}

} // namespace
