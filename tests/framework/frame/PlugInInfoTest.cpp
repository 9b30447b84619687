/*
 * Tests GetPlugInInfo against a host whose plug-in list each case arranges differently. Before the
 * call, the test fills the outputs with sentinels: "old" for the texts and 99 for the version
 * parts. On success the name and version are overwritten, and the second text is overwritten only
 * when the record has a description. On failure the name is emptied and the version zeroed, while
 * the second text keeps its sentinel. A second call with every output null must give the same
 * answer.
 */
#include "framework/frame/PlugInInfo.h"

#include "runtime/HostClasses.h"
#include "runtime/session/PlugInRecords.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/ISession.h"
#include "tests/support/HostFixture.h"

#include <functional>
#include <string>

namespace {

constexpr PluginID kEditorial{0x56C00};

// What the host knows of the editorial plug-in before the question.
struct InfoCase {
    const char* name;
    std::function<void(host::Host&)> arrange;
    bool answer;
    const char* expectedName;
    uint32 major;
    uint32 minor;
    const char* secondText; // the untouched "old" unless the list gives one
};

// Sets up a plug-in named Editorial with version 3.12 and a description, then marks it loaded or
// not. Cases remove single parts afterwards to test each missing piece on its own.
void Describe(host::Host& ioHost, bool iLoaded) {
    host::PlugInRecord& record = ioHost.PlugIns().Present(kEditorial);
    record.name = u"Editorial";
    record.version = host::PlugInVersion{3, 12};
    record.description = u"Newsroom edition";
    ioHost.SetPlugInLoaded(kEditorial, iLoaded);
}

// Only a loaded plug-in with a version answers true, and a missing description alone does not make
// it fail. Not being loaded, a missing version, absence from the list, or a session without
// IPlugInList each give false.
const InfoCase kInfoCases[] = {
    {"LoadedWithVersion", [](host::Host& h) { Describe(h, true); }, true, "Editorial", 3, 12,
     "Newsroom edition"},
    {"LoadedWithoutSecondText",
     [](host::Host& h) {
         Describe(h, true);
         h.PlugIns().Present(kEditorial).description.reset();
     },
     true, "Editorial", 3, 12, "old"},
    {"PresentButNotLoaded", [](host::Host& h) { Describe(h, false); }, false, "", 0, 0, "old"},
    {"LoadedWithoutVersion",
     [](host::Host& h) {
         Describe(h, true);
         h.PlugIns().Present(kEditorial).version.reset();
     },
     false, "", 0, 0, "old"},
    {"NotPresent", [](host::Host&) {}, false, "", 0, 0, "old"},
    {"NoPlugInList",
     [](host::Host& h) {
         Describe(h, true);
         // The session boss loses IPlugInList, and the session is started again without that
         // interface.
         h.Objects().RemoveInterface(host::kSessionBoss, IPlugInList::kDefaultIID);
         h.StartSession();
     },
     false, "", 0, 0, "old"},
};

class PlugInInfoTest : public HostFixture, public testing::WithParamInterface<InfoCase> {};

TEST_P(PlugInInfoTest, AnswersAndFillsEachGivenOutput) {
    const InfoCase& c = GetParam();
    c.arrange(TheHost());
    PMString name("old");
    uint32 major = 99;
    uint32 minor = 99;
    PMString secondText("old");
    EXPECT_EQ(GetPlugInInfo(GetExecutionContextSession(), kEditorial, &name, &major, &minor, &secondText),
              c.answer);
    EXPECT_EQ(name.GetUTF8String(), c.expectedName);
    EXPECT_EQ(major, c.major);
    EXPECT_EQ(minor, c.minor);
    EXPECT_EQ(secondText.GetUTF8String(), c.secondText);
    // A text taken from the record is marked not translatable, while the untouched sentinel keeps
    // its default.
    EXPECT_EQ(secondText.IsTranslatable() == kFalse, c.answer && c.secondText != std::string("old"));
    EXPECT_EQ(GetPlugInInfo(GetExecutionContextSession(), kEditorial, nullptr, nullptr, nullptr, nullptr),
              c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlugInInfoTest, testing::ValuesIn(kInfoCases),
                         [](const testing::TestParamInfo<InfoCase>& info) { return info.param.name; });

// A null session still empties the name and zeroes the version, like any other failure.
TEST(PlugInInfoWithoutSession, IsFalseWithEmptiedOutputs) {
    PMString name("old");
    uint32 major = 99;
    uint32 minor = 99;
    EXPECT_FALSE(GetPlugInInfo(nullptr, kEditorial, &name, &major, &minor, nullptr));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(major, 0u);
    EXPECT_EQ(minor, 0u);
}

} // namespace
