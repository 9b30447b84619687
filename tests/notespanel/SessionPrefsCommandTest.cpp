/*
 * Tests storing the panel's session settings (story filter, user filter, from date and to date)
 * through the set-session-prefs command. Store calls StoreSessionPrefs under kTestTag, and Process
 * builds a command of any class, fills its data interface if it has one, sets its items if given,
 * and processes it. SessionListener attaches a recorder to the session's subject, so each test can
 * check which announcements a finished command sent. Host faults injected by RefuseCommandPreDirty
 * and HostCallFaults show how failures leave the settings, the pending error and the alerts.
 */
#include "framework/failure/FailThrow.h"
#include "framework/frame/SessionPrefsMessages.h"
#include "notespanel/StoreSessionPrefs.h"
#include "runtime/errors/HostCallFaults.h"
#include "sdk/command/CmdUtils.h"
#include "sdk/observer/ISubject.h"
#include "sdk/session/ISession.h"
#include "tests/host/observer/RecordingObserver.h"
#include "tests/notespanel/SessionPrefsFixture.h"
#include "tests/support/RefuseCommandPreDirty.h"
#include "tests/support/TestReportSite.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SetOne = std::function<void(IQLRYSetSessionPrefsCmdData&)>;

// This is the Describe text of settings that nothing has stored.
constexpr char kDefaults[] = "story 0, user , from 0, to 0";

// What the session's subject tells about the settings, as "S 0x81C23 by command in state 2" lines, while
// the listener lives.
class SessionListener {
public:
    // The log is cleared before attaching, so Heard() returns only what arrives while this
    // listener lives.
    SessionListener() : mObserver(NewRecordingObserver("S")), mSubject(GetExecutionContextSession()) {
        RecordingObserver::sLog.clear();
        mSubject->AttachObserver(mObserver.get(), kSessionPrefsProtocol, IObserver::kDefaultIID);
    }
    ~SessionListener() {
        mSubject->DetachObserver(mObserver.get(), kSessionPrefsProtocol, IObserver::kDefaultIID);
    }
    SessionListener(const SessionListener&) = delete;
    SessionListener& operator=(const SessionListener&) = delete;

    static const std::vector<std::string>& Heard() { return RecordingObserver::sLog; }

private:
    InterfacePtr<RecordingObserver> mObserver;
    InterfacePtr<ISubject> mSubject;
};

class SessionPrefsCommandTest : public SessionPrefsFixture {
protected:
    void SetUp() override {
        SessionPrefsFixture::SetUp();
        DefineObserverBoss(TheHost().Objects());
    }

    // In the test where interfaces are removed, a missing command is expected to report kTestTag
    // with 1 and missing data with 2, matching the two numbers passed here.
    static void Store(const SetOne& iSetOne) { StoreSessionPrefs(kTestTag, 1, 2, iSetOne); }

    // A command of the class with the settings given, processed as the host does; answers its result.
    static ErrorCode Process(ClassID iClass, const SetOne& iSet,
                             std::optional<UIDList> iItems = std::nullopt) {
        const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(iClass));
        // The data is filled in only if the class offers the interface. A class without it is
        // processed unchanged, which is how the missing-data test builds its command.
        if (const InterfacePtr<IQLRYSetSessionPrefsCmdData> data(command.get()); data)
            iSet(*data);
        // Without an item list the host picks its default target. The items test expects that
        // command to reach the session just like one with a single item.
        if (iItems)
            command->SetItemList(*iItems);
        return CmdUtils::ProcessCommand(command.get());
    }
};

TEST_F(SessionPrefsCommandTest, ANewSessionHasNoFilterSet) {
    ASSERT_TRUE(Prefs());
    EXPECT_EQ(Describe(*Prefs()), kDefaults);
}

// Prefs() must be empty in two cases: a session whose workspace lacks the settings interface, and
// no session at all after EndSession.
TEST_F(SessionPrefsCommandTest, TheSettingsAreMissingWithoutASessionOrWithoutTheWorkspacesAddIn) {
    TheHost().Objects().RemoveInterface(host::kWorkspaceBoss, IQLRYSessionPrefs::kDefaultIID);
    TheHost().StartSession();
    EXPECT_FALSE(Prefs());
    TheHost().EndSession();
    EXPECT_FALSE(Prefs());
}

struct FlagCase {
    const char* name;
    SetOne set;
    const char* expected;
};

// Each setting through the panel's one way of storing it: only it changes, once announced to the host,
// and the session hears of it from the finished command.
TEST_F(SessionPrefsCommandTest, EachSettingIsStoredThroughTheCommand) {
    const std::vector<FlagCase> cases{
        {"story filter", [](auto& ioData) { ioData.SetStoryFilter(1); }, "story 1, user , from 0, to 0"},
        {"user filter", [](auto& ioData) { ioData.SetUserFilter(WideString(u"Ann")); },
         "story 0, user Ann, from 0, to 0"},
        {"from date", [](auto& ioData) { ioData.SetFromDate(IDTime(5)); }, "story 0, user , from 5, to 0"},
        {"to date", [](auto& ioData) { ioData.SetToDate(IDTime(7)); }, "story 0, user , from 0, to 7"},
    };
    for (const FlagCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A new session for each case resets the settings, so each expected text differs from the
        // defaults in one field only.
        TheHost().StartSession();
        const SessionListener listener;
        const int dirtiedBefore = Dirtied();
        Store(each.set);
        EXPECT_EQ(Describe(*Prefs()), each.expected);
        // Storing one changed value must make the host count the change exactly once.
        EXPECT_EQ(Dirtied() - dirtiedBefore, 1);
        EXPECT_THAT(SessionListener::Heard(), ElementsAre("S 0x81C23 by command in state 2"));
    }
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

TEST_F(SessionPrefsCommandTest, TheCommandIsNamedForTheHostsMenus) {
    const InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kSetSessionPrefsCmdBoss));
    EXPECT_EQ(command->GetName().GetUTF8String(), "0x81C20String_Cmd_SetSessionPrefs");
}

// Storing what is stored already announces no change: the user filter compared as text, the dates by
// their ticks.
TEST_F(SessionPrefsCommandTest, AnUnchangedValueIsNotStoredAgain) {
    Store([](auto& ioData) { ioData.SetUserFilter(WideString(u"Ann")); });
    Store([](auto& ioData) { ioData.SetUserFilter(WideString(u"Ann")); });
    Store([](auto& ioData) { ioData.SetFromDate(IDTime(5)); });
    Store([](auto& ioData) { ioData.SetFromDate(IDTime(5)); });
    Store([](auto& ioData) { ioData.SetStoryFilter(0); });
    EXPECT_EQ(Dirtied(), 2);
    EXPECT_EQ(Describe(*Prefs()), "story 0, user Ann, from 5, to 0");
}

struct SetterCase {
    const char* name;
    std::function<void(IQLRYSessionPrefs&)> set;
};

// The host refuses the change: the value stays, and its error stays pending for the caller.
TEST_F(SessionPrefsCommandTest, ASetterThatTheHostRefusesStoresNothing) {
    const std::vector<SetterCase> cases{
        {"story filter", [](IQLRYSessionPrefs& ioPrefs) { ioPrefs.SetStoryFilter(1); }},
        {"user filter", [](IQLRYSessionPrefs& ioPrefs) { ioPrefs.SetUserFilter(WideString(u"Ann")); }},
        {"from date", [](IQLRYSessionPrefs& ioPrefs) { ioPrefs.SetFromDate(IDTime(5)); }},
        {"to date", [](IQLRYSessionPrefs& ioPrefs) { ioPrefs.SetToDate(IDTime(7)); }},
    };
    // From here on, every setter in the loop is refused with error 5. Each case must find that
    // error pending, and TakeError takes it before the next case.
    host::HostCallFaults::FailFrom(host::HostCallFault::kFailingChange, 1, 5);
    for (const SetterCase& each : cases) {
        SCOPED_TRACE(each.name);
        each.set(*Prefs());
        EXPECT_EQ(TakeError(), 5);
        EXPECT_EQ(Describe(*Prefs()), kDefaults);
    }
}

TEST_F(SessionPrefsCommandTest, ACommandThatTheHostRefusesFailsAndTellsNobody) {
    const SessionListener listener;
    RefuseCommandPreDirty(5);
    // Store throws on the refused command, and CatchFailure turns that into an SCFailInfo whose
    // code is the injected 5.
    const SCFailInfo failure = CatchFailure([] { Store([](auto& ioData) { ioData.SetStoryFilter(1); }); });
    EXPECT_EQ(failure.GetCode(), 5);
    EXPECT_EQ(Describe(*Prefs()), kDefaults);
    EXPECT_THAT(SessionListener::Heard(), IsEmpty());
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// The host lets the first change through and refuses the second: the first stays, the rest is not tried.
TEST_F(SessionPrefsCommandTest, ValuesAppliedBeforeAFailureStayApplied) {
    const SessionListener listener;
    // Per the test's comment, the first change is let through and the second is refused. So the
    // story filter is stored, while the user filter and to date are not applied.
    RefuseCommandPreDirty(5, 2);
    const ErrorCode result = Process(kSetSessionPrefsCmdBoss, [](IQLRYSetSessionPrefsCmdData& ioData) {
        ioData.SetStoryFilter(1);
        ioData.SetUserFilter(WideString(u"Ann"));
        ioData.SetToDate(IDTime(7));
    });
    EXPECT_EQ(result, 5);
    EXPECT_EQ(TakeError(), 5);
    EXPECT_EQ(Describe(*Prefs()), "story 1, user , from 0, to 0");
    // A command that fails sends no announcement, even though one value was already applied.
    EXPECT_THAT(SessionListener::Heard(), IsEmpty());
}

TEST_F(SessionPrefsCommandTest, ACommandWithoutItsDataIsAProgrammingError) {
    // The class loaded here lists a single interface. Processing it must fail and raise exactly
    // one bug alert under kCommandTag.
    TheHost().LoadResources(host::ResourceSet::FromJson(R"json({
        "bossClasses": [{"id": "0x9C23", "interfaces": [{"iid": "0x4", "impl": "0x81C25"}]}]
    })json"));
    EXPECT_NE(Process(ClassID{0x9C23}, [](auto&) {}), kSuccess);
    // The pending error is taken so it does not carry over into the alert check or later tests.
    TakeError();
    EXPECT_THAT(AlertTexts(), ElementsAre(BugText(kCommandTag, 92)));
}

// Even a command that changes nothing looks the settings up.
TEST_F(SessionPrefsCommandTest, AWorkspaceWithoutTheSettingsIsAProgrammingError) {
    // The command is given no values, but it still fails once the workspace lacks the settings,
    // with a bug alert under kCommandTag.
    TheHost().Objects().RemoveInterface(host::kWorkspaceBoss, IQLRYSessionPrefs::kDefaultIID);
    TheHost().StartSession();
    EXPECT_NE(Process(kSetSessionPrefsCmdBoss, [](auto&) {}), kSuccess);
    TakeError();
    EXPECT_THAT(AlertTexts(), ElementsAre(BugText(kCommandTag, 37)));
}

struct ClientFaultCase {
    const char* name;
    PMIID removed;
    SourceLine line;
};

TEST_F(SessionPrefsCommandTest, StoringWithoutTheCommandOrItsDataIsTheCallersProgrammingError) {
    // The class loses one interface after the other.
    const std::vector<ClientFaultCase> cases{
        {"no data", IQLRYSetSessionPrefsCmdData::kDefaultIID, 2},
        {"no command", ICommand::kDefaultIID, 1},
    };
    // Removals add up across cases. The second case runs with the data interface already gone and
    // then loses the command interface too.
    for (const ClientFaultCase& each : cases) {
        SCOPED_TRACE(each.name);
        // Alerts are cleared per case, so each case must raise exactly its own single bug alert.
        host::AlertRecorder::Clear();
        TheHost().Objects().RemoveInterface(kSetSessionPrefsCmdBoss, each.removed);
        CatchFailure([] { Store([](auto& ioData) { ioData.SetStoryFilter(1); }); });
        EXPECT_THAT(AlertTexts(), ElementsAre(BugText(kTestTag, each.line)));
        EXPECT_EQ(Describe(*Prefs()), kDefaults);
    }
}

struct ItemsCase {
    const char* name;
    std::optional<std::vector<UID>> items;
    int broadcasts;
};

// Only a command on exactly one item tells the session; the host gives one without a list its target.
TEST_F(SessionPrefsCommandTest, TheSessionHearsOfACommandOnExactlyOneItem) {
    const std::vector<ItemsCase> cases{
        {"the host's default", std::nullopt, 1},
        {"no item", std::vector<UID>{}, 0},
        {"one item", std::vector<UID>{1}, 1},
        {"two items", std::vector<UID>{1, 2}, 0},
    };
    for (const ItemsCase& each : cases) {
        SCOPED_TRACE(each.name);
        const SessionListener listener;
        std::optional<UIDList> items;
        if (each.items) {
            // An engaged but empty list is different from std::nullopt: Process then sets an item
            // list with no items, and that case expects no broadcast.
            items.emplace(UIDList());
            for (UID uid : *each.items)
                items->Append(uid);
        }
        EXPECT_EQ(Process(
                      kSetSessionPrefsCmdBoss, [](auto& ioData) { ioData.SetStoryFilter(1); }, items),
                  kSuccess);
        // Only the host's default target and a single item lead to a broadcast. An empty list and
        // a list of two items do not.
        EXPECT_EQ(SessionListener::Heard().size(), static_cast<std::size_t>(each.broadcasts));
    }
}

} // namespace
