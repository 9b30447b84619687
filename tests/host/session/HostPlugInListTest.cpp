/*
 * Checks the session's IPlugInList against the host's plug-in records. A plug-in with no record is
 * neither present nor loaded, and every getter fails, leaving its out-arguments as given. A record
 * made by PlugIns().Present supplies the name, version and description. SetPlugInLoaded makes a
 * plug-in present and loaded, and ForgetPlugIn unloads it while keeping it present. The recorded
 * file is given only while the plug-in is loaded, and records end with their Host.
 */
#include "runtime/Host.h"
#include "runtime/session/PlugInRecords.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "tests/support/HostOnlyFixture.h"

namespace {

constexpr PluginID kListedPlugIn{0x9300};

class HostPlugInListTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        mList = InterfacePtr<IPlugInList>(GetExecutionContextSession(), IPlugInList::kDefaultIID);
        ASSERT_TRUE(mList);
    }
    void TearDown() override {
        // Releases the session's list before the base TearDown runs, so it is not held past the
        // fixture's own cleanup.
        mList.reset();
        HostOnlyFixture::TearDown();
    }

    InterfacePtr<IPlugInList> mList;
};

TEST_F(HostPlugInListTest, APlugInTheHostDoesNotKnowIsNeitherPresentNorLoadedAndHasNothing) {
    EXPECT_FALSE(mList->IsPluginPresent(kListedPlugIn));
    EXPECT_FALSE(mList->IsPluginLoaded(kListedPlugIn));
    // Seeded with 7 and 8 so the checks below show that a failing call leaves the outputs alone.
    uint32 major = 7, minor = 8;
    EXPECT_FALSE(mList->GetPluginVersion(kListedPlugIn, major, minor));
    EXPECT_EQ(major, 7u);
    EXPECT_EQ(minor, 8u);
    EXPECT_TRUE(mList->GetPluginName(kListedPlugIn).IsEmpty());
    PMString description("untouched");
    EXPECT_FALSE(mList->GetPluginDescription(kListedPlugIn, description));
    EXPECT_EQ(description.GetUTF8String(), "untouched");
}

TEST_F(HostPlugInListTest, AnswersWhatTheHostKnowsOfAPresentPlugIn) {
    host::PlugInRecord& record = TheHost().PlugIns().Present(kListedPlugIn);
    record.name = u"Editorial";
    record.version = host::PlugInVersion{3, 12};
    record.description = u"Editorial system";
    EXPECT_TRUE(mList->IsPluginPresent(kListedPlugIn));
    EXPECT_FALSE(mList->IsPluginLoaded(kListedPlugIn));

    uint32 major = 0, minor = 0;
    EXPECT_TRUE(mList->GetPluginVersion(kListedPlugIn, major, minor));
    EXPECT_EQ(major, 3u);
    EXPECT_EQ(minor, 12u);
    const PMString name = mList->GetPluginName(kListedPlugIn);
    EXPECT_EQ(name.GetUTF8String(), "Editorial");
    EXPECT_FALSE(name.IsTranslatable());
    PMString description;
    EXPECT_TRUE(mList->GetPluginDescription(kListedPlugIn, description));
    EXPECT_EQ(description.GetUTF8String(), "Editorial system");

    // Clearing the optional version makes GetPluginVersion fail again even though the record
    // stays.
    record.version.reset();
    EXPECT_FALSE(mList->GetPluginVersion(kListedPlugIn, major, minor));
}

TEST_F(HostPlugInListTest, MarkingAPlugInLoadedMakesItPresentAndUnloadingLeavesItPresent) {
    TheHost().SetPlugInLoaded(kListedPlugIn, true);
    EXPECT_TRUE(mList->IsPluginPresent(kListedPlugIn));
    EXPECT_TRUE(mList->IsPluginLoaded(kListedPlugIn));
    uint32 major = 0, minor = 0;
    EXPECT_TRUE(mList->GetPluginVersion(kListedPlugIn, major, minor));
    // A record made by SetPlugInLoaded alone gets major version 1. The minor version is not
    // checked.
    EXPECT_EQ(major, 1u);

    TheHost().ForgetPlugIn(kListedPlugIn);
    // ForgetPlugIn unloads the plug-in but keeps its record, so it stays present.
    EXPECT_TRUE(mList->IsPluginPresent(kListedPlugIn));
    EXPECT_FALSE(mList->IsPluginLoaded(kListedPlugIn));
}

TEST_F(HostPlugInListTest, AnswersTheRecordedFileOnlyWhileThePlugInIsLoaded) {
    TheHost().PlugIns().Present(kListedPlugIn).file = IDFile(u"C:\\Plug-Ins\\Test.pln");
    const IDFile untouched(u"untouched");
    IDFile file = untouched;
    EXPECT_FALSE(mList->GetPluginFile(kListedPlugIn, file));
    // The record has a file, but while the plug-in is unloaded the call fails and leaves file as
    // it was.
    EXPECT_EQ(file, untouched);

    TheHost().SetPlugInLoaded(kListedPlugIn, true);
    EXPECT_TRUE(mList->GetPluginFile(kListedPlugIn, file));
    EXPECT_EQ(file.GetTString(), u"C:\\Plug-Ins\\Test.pln");

    TheHost().SetPlugInLoaded(kListedPlugIn, false);
    EXPECT_FALSE(mList->GetPluginFile(kListedPlugIn, file));
}

TEST_F(HostPlugInListTest, ALoadedPlugInWithoutARecordedFileHasNone) {
    TheHost().SetPlugInLoaded(kListedPlugIn, true);
    IDFile file;
    EXPECT_FALSE(mList->GetPluginFile(kListedPlugIn, file));
}

TEST(PlugInRecordsOfTwoHosts, AreTheirOwn) {
    {
        // Only one Host may exist at a time, so the block ends the first host before the second is
        // built.
        host::Host first;
        first.SetPlugInLoaded(kListedPlugIn, true);
        first.PlugIns().Present(kListedPlugIn).file = IDFile(u"first.pln");
    }
    host::Host second;
    EXPECT_EQ(second.PlugIns().Find(kListedPlugIn), nullptr);
}

} // namespace
