/*
 * Checks what a plug-in reaches through the host's session. This covers the session state and the
 * application name, both read live from the host, plus the workspace, the implementation registry
 * and add-ins loaded from resources. It also covers the pending error message, the plug-in list,
 * the script utility, the locale, and the string and error string tables. Ending the session, or
 * failing to build it, leaves no session, and starting again or forgetting the broken plug-in
 * brings one back. Only one Host may exist, and with none every entry point answers null.
 */
#include "runtime/Host.h"

#include "runtime/HostClasses.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/objectmodel/IImplementationRegistry.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/IErrorMessage.h"
#include "sdk/session/IPlugInList.h"
#include "sdk/session/IScriptUtils.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"
#include "sdk/text/WLocaleSetting.h"
#include "tests/host/objectmodel/TracedImplementation.h"
#include "tests/support/HostOnlyFixture.h"

#include <stdexcept>

namespace {

constexpr PluginID kTestPlugIn{0x9200};

// What a plug-in does: registers an implementation through the session's interface 260.
void RegisterThroughSession(const host::FactoryRecord& record) {
    // A fatal assertion here returns only from this helper, so the calling test goes on after a
    // failure.
    InterfacePtr<IImplementationRegistry> registry(GetExecutionContextSession(),
                                                   IImplementationRegistry::kDefaultIID);
    ASSERT_TRUE(registry);
    registry->RegisterImplementation(record.plugin, record.id, record.create, record.destroy, record.size,
                                     record.persist, nullptr, nullptr, record.served);
}

using HostSessionTest = HostOnlyFixture;

TEST_F(HostSessionTest, TheSessionReachesTheApplicationAndTheWorkspace) {
    ISession* session = GetExecutionContextSession();
    ASSERT_NE(session, nullptr);
    // A new session is in state 2, and SetSessionState changes what the same session object
    // reports.
    EXPECT_EQ(session->GetState(), 2u);
    TheHost().SetSessionState(3);
    EXPECT_EQ(session->GetState(), 3u);

    InterfacePtr<IApplication> application(session->QueryApplication());
    ASSERT_TRUE(application);
    EXPECT_EQ(application->GetApplicationName().GetUTF16(), u"Quillary Demo Host");
    EXPECT_FALSE(application->GetApplicationName().IsTranslatable());
    // The application reads the name anew on each call, so a later change shows without querying
    // again.
    TheHost().SetApplicationName(u"Other");
    EXPECT_EQ(application->GetApplicationName().GetUTF16(), u"Other");

    InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
    EXPECT_TRUE(workspace);
}

TEST_F(HostSessionTest, EndingTheSessionLeavesNoneUntilItStartsAgain) {
    TheHost().EndSession();
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    // With no session, the utilities are gone too.
    EXPECT_EQ(UtilsBoss::QueryUtils(IScriptUtils::kDefaultIID), nullptr);
    TheHost().StartSession();
    EXPECT_NE(GetExecutionContextSession(), nullptr);
}

TEST_F(HostSessionTest, RegistrationsThroughTheSessionReachTheObjectModel) {
    RegisterThroughSession(TracedRecord<0xA>(kTestPlugIn));
    const host::FactoryRecord* record = TheHost().Objects().FindImplementation(ImplementationID{0xA});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->plugin, kTestPlugIn);
}

TEST_F(HostSessionTest, AnAddInOnTheSessionAppearsOnceItsResourcesAreLoadedAndGoesWithItsPlugIn) {
    RegisterThroughSession(TracedRecord<0xA>(kTestPlugIn));
    auto resources = host::ResourceSet::FromJson(R"({"pluginID": "0x9200",
        "addIns": [{"class": "0x100", "interfaces": [{"iid": "0x9001", "impl": "0xA"}]}]})");
    // Registering the implementation alone adds nothing to the session. Loading the plug-in's
    // resources, whose add-in names implementation 0xA, puts it behind kFirstIID, and forgetting
    // the plug-in takes it away again.
    EXPECT_EQ(NumberBehind(GetExecutionContextSession(), kFirstIID), 0u);

    TheHost().LoadResources(resources);
    EXPECT_EQ(NumberBehind(GetExecutionContextSession(), kFirstIID), 0xAu);

    TheHost().ForgetPlugIn(kTestPlugIn);
    EXPECT_EQ(NumberBehind(GetExecutionContextSession(), kFirstIID), 0u);
}

TEST_F(HostSessionTest, ASessionThatCannotBeBuiltNamesTheMissingImplementationAndComesBackWithoutIt) {
    auto resources = host::ResourceSet::FromJson(R"({"pluginID": "0x9200",
        "addIns": [{"class": "0x100", "interfaces": [{"iid": "0x9001", "impl": "0xABC"}]}]})");
    // Implementation 0xABC is never registered. Building the session with the add-in therefore
    // throws, naming the ID, and leaves no session. Forgetting plug-in 0x9200 drops the add-in,
    // and the session is built again.
    try {
        TheHost().LoadResources(resources);
        ADD_FAILURE() << "the session was built without its implementation";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("0xABC"));
    }
    EXPECT_EQ(GetExecutionContextSession(), nullptr);

    TheHost().ForgetPlugIn(kTestPlugIn);
    EXPECT_NE(GetExecutionContextSession(), nullptr);
}

TEST_F(HostSessionTest, TheErrorMessageIsTheOneGivenWithThePendingError) {
    InterfacePtr<IErrorMessage> message(GetExecutionContextSession(), IErrorMessage::kDefaultIID);
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->HasMessage());
    PMString given("it broke");
    // Error code 5 with a message makes that message pending, and setting kSuccess clears both.
    ErrorUtils::PMSetGlobalErrorCode(5, &given);
    EXPECT_TRUE(message->HasMessage());
    EXPECT_EQ(message->GetMessage(), given);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_FALSE(message->HasMessage());
}

TEST_F(HostSessionTest, ThePlugInListAnswersWhatTheHostLoaded) {
    InterfacePtr<IPlugInList> plugIns(GetExecutionContextSession(), IPlugInList::kDefaultIID);
    ASSERT_TRUE(plugIns);
    EXPECT_FALSE(plugIns->IsPluginLoaded(PluginID{0x56C00}));
    TheHost().SetPlugInLoaded(PluginID{0x56C00}, true);
    EXPECT_TRUE(plugIns->IsPluginLoaded(PluginID{0x56C00}));
}

TEST_F(HostSessionTest, TheScriptUtilityFollowsTheHostAndCanBeMadeAbsent) {
    // The utility reads the script flag from the host live. With SetUtilityAvailable false the
    // query returns null until the utility is made available again.
    auto scripts = UtilsBoss::Query<IScriptUtils>();
    ASSERT_TRUE(scripts);
    EXPECT_FALSE(scripts->IsScriptRunning());
    TheHost().SetScriptRunning(true);
    EXPECT_TRUE(scripts->IsScriptRunning());

    TheHost().SetUtilityAvailable(IScriptUtils::kDefaultIID, false);
    EXPECT_FALSE(UtilsBoss::Query<IScriptUtils>());
    TheHost().SetUtilityAvailable(IScriptUtils::kDefaultIID, true);
    EXPECT_TRUE(UtilsBoss::Query<IScriptUtils>());
}

TEST_F(HostSessionTest, TheLocaleCarriesTheLanguageGroupInItsHighByte) {
    // The default 0x0909 has 9 in both bytes. Group 4 turns it into 0x0409, so only the high byte
    // changes.
    EXPECT_EQ(WLocaleSetting::GetLocale().languageWord, 0x0909);
    TheHost().SetUILanguageGroup(4);
    EXPECT_EQ(WLocaleSetting::GetLocale().languageWord, 0x0409);
}

TEST_F(HostSessionTest, ResourcesBringStringsAndErrorStringTables) {
    // strings maps a key to the text Translate gives. errorStringTables maps a decimal table ID to
    // error codes, each naming a string key.
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x9200",
        "strings": {"0x9200Greeting": "Hello"},
        "errorStringTables": {"34200": {"0x9201": "0x9200Greeting"}}})"));
    PMString greeting("0x9200Greeting");
    greeting.Translate();
    EXPECT_EQ(greeting.GetUTF8String(), "Hello");

    // FindErrorString returns the key without looking it up, and null for another table or another
    // plug-in.
    const std::string* entry = TheHost().FindErrorString(kTestPlugIn, 34200, 0x9201);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(*entry, "0x9200Greeting");
    EXPECT_EQ(TheHost().FindErrorString(kTestPlugIn, 34201, 0x9201), nullptr);
    EXPECT_EQ(TheHost().FindErrorString(PluginID{0x9300}, 34200, 0x9201), nullptr);
}

TEST_F(HostSessionTest, OnlyOneHostMayExist) {
    // Building a second Host throws while the fixture's host lives, and Current still points at
    // the first.
    EXPECT_THROW(host::Host second, std::logic_error);
    EXPECT_EQ(host::Host::Current(), &TheHost());
}

// A plain TEST without the fixture, so no Host is made. The locale falls back to the same 0x0909 a
// host starts with.
TEST(NoHost, MeansNoSessionNoObjectsNoUtilitiesAndAnEnglishLocale) {
    ASSERT_EQ(host::Host::Current(), nullptr);
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    EXPECT_EQ(CreateObject(host::kSessionBoss), nullptr);
    EXPECT_EQ(UtilsBoss::QueryUtils(IScriptUtils::kDefaultIID), nullptr);
    EXPECT_EQ(WLocaleSetting::GetLocale().languageWord, 0x0909);
}

} // namespace
