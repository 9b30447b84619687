/*
 * Tests GetPlugInFilePath, which returns the file the host's plug-in list records for kQuillary.
 * SetUp registers that file; each test then marks the plug-in loaded, leaves it unloaded, or
 * starts a session lacking the plug-in list interface. It checks either the untranslatable path or
 * the bug alert thrown as SCSilentFailCode.
 */
#include "framework/files/FolderPaths.h"

#include "runtime/HostClasses.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/session/PlugInRecords.h"
#include "tests/framework/files/FilesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr PluginID kQuillary{0x81C20};

class PlugInFilePathTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        TheHost().PlugIns().Present(kQuillary).file = IDFile(u"C:\\Plug-Ins\\Quillary.pln");
    }
};

TEST_F(PlugInFilePathTest, IsTheFileThePlugInListKnows) {
    TheHost().SetPlugInLoaded(kQuillary, true);
    PMString path;
    GetPlugInFilePath(path);
    EXPECT_EQ(path.GetUTF8String(), "C:\\Plug-Ins\\Quillary.pln");
    EXPECT_FALSE(path.IsTranslatable());
}

// Registered but never marked loaded, the plug-in is not known to the list, which fails a check
// tagged kPathTag.
TEST_F(PlugInFilePathTest, PlugInTheListDoesNotKnowIsAProgrammingError) {
    PMString path;
    EXPECT_EQ(CatchFailure([&] { GetPlugInFilePath(path); }).code, SCSilentFailCode);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kPathTag, 697)});
}

TEST_F(PlugInFilePathTest, SessionWithoutAPlugInListIsAProgrammingError) {
    // The interface is removed before the session starts, so the new session has no plug-in list
    // to ask.
    TheHost().Objects().RemoveInterface(host::kSessionBoss, PMIID{270});
    TheHost().StartSession();
    TheHost().SetPlugInLoaded(kQuillary, true);
    PMString path;
    EXPECT_EQ(CatchFailure([&] { GetPlugInFilePath(path); }).code, SCSilentFailCode);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kPathTag, 693)});
}

} // namespace
