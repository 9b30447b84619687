/*
 * Checks how the host's menu model builds, shows and runs plug-in menus declared in resources.
 * SetUp registers two implementations on one boss class and loads a plug-in whose actions and menu
 * entries refer to that boss. Each test then drives the model through Menus() or through the SDK's
 * action and menu managers. The recording component and the dynamic menu both append to
 * gMenuCalls, so a test can compare the lines shown with the order in which the host called into
 * the plug-in.
 */
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/actions/ActionStateList.h"
#include "sdk/actions/CActionComponent.h"
#include "sdk/actions/IActionManager.h"
#include "sdk/actions/IDynamicMenu.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/IApplication.h"
#include "sdk/session/ISession.h"
#include "tests/support/HostOnlyFixture.h"

#include <string>
#include <vector>

namespace {

// Log of every call into the plug-in code below, in call order; SetUp clears it so each test sees
// only its own calls.
std::vector<std::string> gMenuCalls;

// Disables 0x9D02 and renames 0x9D03; records what it is asked and what it performs.
class RecordingActionComponent : public CActionComponent {
public:
    using CActionComponent::CActionComponent;
    // Receives all actions of the open menu that this component must decide and logs them as one
    // "update" line. It changes only 0x9D02 and 0x9D03 and leaves every other state as the host
    // set it.
    void UpdateActionStates(IActiveContext*, ActionStateList* list, const PMPoint&, IPMUnknown*) override {
        std::string asked = "update";
        for (int32 n = 0; n < list->Length(); ++n) {
            // IDs are logged as offsets from 0x9D00, so 0x9D09 appears as 9.
            asked += " " + std::to_string(list->GetNthAction(n).Get() - 0x9D00);
            if (list->GetNthAction(n) == ActionID{0x9D02})
                list->SetNthActionState(n, kActionDisabled);
            if (list->GetNthAction(n) == ActionID{0x9D03})
                list->SetNthActionName(n, PMString("Renamed"));
        }
        gMenuCalls.push_back(asked);
    }
    void DoAction(IActiveContext*, ActionID action, const PMPoint&, IPMUnknown* widget) override {
        // The suffix shows whether the host passed a widget; a menu opened with nullptr logs a
        // plain "do 3".
        gMenuCalls.push_back("do " + std::to_string(action.Get() - 0x9D00) + (widget ? " with widget" : ""));
    }
};

// Adds the action 0x9D09 with its own boss's component and an entry for it at each rebuild.
class EntryAddingDynamicMenu : public HostImplementation<IDynamicMenu> {
public:
    using HostImplementation::HostImplementation;
    // The host calls this for the dynamic action when its menu opens, before any component is
    // asked for states.
    void RebuildMenu(ActionID action, IPMUnknown*) override {
        gMenuCalls.push_back("rebuild " + std::to_string(action.Get() - 0x9D00));
        const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
        const InterfacePtr<IActionManager> actions(application->QueryActionManager());
        const InterfacePtr<IMenuManager> menus(actions.get());
        // Drops the entry left by an earlier rebuild, so each rebuild starts without the entry it
        // is about to add.
        menus->RemoveMenuItem(ActionID{0x9D09});
        // The component is this object's own boss, which also carries RecordingActionComponent, so
        // 0x9D09 is decided in the same update call as 0x9D02 and 0x9D03.
        actions->AddAction(InterfacePtr<IActionComponent>(this).get(), ActionID{0x9D09}, PMString("Added"),
                           PMString(), 0, 258, 0, 0);
        // Position 2.5 places the entry between the separator at 2 and 0x9D02 at 3.
        menus->AddMenuItem(ActionID{0x9D09}, PMString("Menu"), 2.5, 0, 0, 0, 0);
    }
};

// A plug-in 0x9D00 whose menu "Menu" holds: 0x9D01 (always enabled), a separator, 0x9D02 and 0x9D03 of the
// recording component, the dynamic action 0x9D04 and an entry of an unknown action 0x9D05.
class UserInterfaceMenusTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        gMenuCalls.clear();
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<RecordingActionComponent, IActionComponent>(
                ImplementationID{0x9D10}));
        TheHost().Objects().RegisterImplementation(
            host::HostImplementationRecord<EntryAddingDynamicMenu, IDynamicMenu>(ImplementationID{0x9D11}));
        // Entries are declared out of position order and include a separator, an undeclared action
        // and a second menu, so the lines must follow positions rather than declaration order.
        TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x9D00",
            "bossClasses": [{"id": "0x9D20", "interfaces": [{"iid": "0xD201", "impl": "0x9D10"}, {"iid": "0x8", "impl": "0x9D11"}]}],
            "actions": [
                {"id": "0x9D01", "component": "0x9D20", "name": "Always", "enablingFlags": "0x1"},
                {"id": "0x9D02", "component": "0x9D20", "name": "Disabled"},
                {"id": "0x9D03", "component": "0x9D20", "name": "Named"},
                {"id": "0x9D04", "component": "0x9D20", "dynamic": true}],
            "menus": [
                {"path": "Menu", "action": "0x9D03", "position": 4},
                {"path": "Menu", "action": "0x9D01", "position": 1},
                {"path": "Menu:-", "action": "0x9D00", "position": 2},
                {"path": "Menu", "action": "0x9D02", "position": 3},
                {"path": "Menu", "action": "0x9D04", "position": 9},
                {"path": "Menu", "action": "0x9D05", "position": 5},
                {"path": "Other", "action": "0x9D02", "position": 1}]})"));
    }

    host::MenuList& Menus() { return TheHost().UI().Menus(); }
};

TEST_F(UserInterfaceMenusTest, OpeningRebuildsTheDynamicMenuThenAsksEachComponentOnce) {
    // Trace: positions 1, 2, 2.5, 3 and 4 give the five lines. The dynamic entry at 9 and the
    // undeclared 0x9D05 at 5 show no line, and 0x9D02 carries the disabled mark set by the
    // component.
    const host::OpenMenu& menu = Menus().Open("Menu", nullptr, PMPoint(5, 6));
    EXPECT_EQ(menu.Lines(),
              (std::vector<std::string>{"Always", "-", "Added", "Disabled (disabled)", "Renamed"}));
    // One rebuild comes before a single update that covers 9, 2 and 3 in menu order; 0x9D01, which
    // is always enabled, is never passed to the component.
    EXPECT_EQ(gMenuCalls, (std::vector<std::string>{"rebuild 4", "update 9 2 3"}));
}

TEST_F(UserInterfaceMenusTest, OnlyAnEnabledEntryCanBeChosen) {
    Menus().Open("Menu", nullptr, PMPoint());
    // A disabled entry and an entry without a declared action both fail to be chosen, and the menu
    // stays open.
    EXPECT_FALSE(Menus().Choose(ActionID{0x9D02}));
    EXPECT_FALSE(Menus().Choose(ActionID{0x9D05}));
    EXPECT_TRUE(Menus().Current());
    // Choosing an enabled entry runs its action and closes the menu, so the next choice fails.
    EXPECT_TRUE(Menus().Choose(ActionID{0x9D03}));
    EXPECT_FALSE(Menus().Current());
    EXPECT_FALSE(Menus().Choose(ActionID{0x9D01})) << "no menu is open";
    EXPECT_EQ(gMenuCalls.back(), "do 3");
}

TEST_F(UserInterfaceMenusTest, ThePopUpIsRecordedAndOpenedWithItsWidget) {
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    const InterfacePtr<IMenuManager> menus(
        InterfacePtr<IActionManager>(application->QueryActionManager()).get());
    const InterfacePtr<IActionComponent> widget(CreateObject<IActionComponent>(ClassID{0x9D20}));
    // Opens the "Other" menu, which holds only 0x9D02, and records the call with its arguments.
    menus->PopUpMenu(PMString("Other"), PMPoint(1, 2), PMPoint(3, 4), kFalse, widget.get(), nullptr);
    EXPECT_EQ(TheHost().UI().MenuPopUps().Lines(),
              std::vector<std::string>{"PopUpMenu(\"Other\", (1, 2), (3, 4), 0, null, null)"});
    EXPECT_EQ(Menus().Current()->Lines(), std::vector<std::string>{"Disabled (disabled)"});
    // Leaves no menu open when the test ends.
    Menus().Dismiss();
}

TEST_F(UserInterfaceMenusTest, TheActionManagerAddsRemovesAndKnowsActions) {
    const InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    const InterfacePtr<IActionManager> actions(application->QueryActionManager());
    const InterfacePtr<IMenuManager> menus(actions.get());
    EXPECT_TRUE(actions->IsValidAction(ActionID{0x9D01}));
    // 0x9D05 appears only as a menu entry and never among the declared actions, so it is not
    // valid.
    EXPECT_FALSE(actions->IsValidAction(ActionID{0x9D05}));
    // After these three calls, 0x9D03 has lost its action, 0x9D01 its entry in "Menu", and 0x9D02
    // its entries in both menus. What remains is the separator and the entry added by the rebuild.
    actions->RemoveAction(ActionID{0x9D03}, 0, PMString());
    menus->RemoveMenuItem(PMString("Menu"), ActionID{0x9D01});
    menus->RemoveMenuItem(ActionID{0x9D02});
    EXPECT_EQ(Menus().Open("Menu", nullptr, PMPoint()).Lines(), (std::vector<std::string>{"-", "Added"}));
    // The one-argument RemoveMenuItem also emptied "Other".
    EXPECT_TRUE(Menus().EntriesOf("Other").empty());
}

TEST_F(UserInterfaceMenusTest, AForgottenPlugInTakesItsActionsEntriesAndOpenMenuAlong) {
    Menus().Open("Menu", nullptr, PMPoint());
    // Forgetting the plug-in closes the open menu and removes its entries and its actions.
    TheHost().ForgetPlugIn(PluginID{0x9D00});
    EXPECT_FALSE(Menus().Current());
    EXPECT_TRUE(Menus().EntriesOf("Menu").empty());
    EXPECT_FALSE(TheHost().UI().Actions().Find(ActionID{0x9D01}));
}

TEST_F(UserInterfaceMenusTest, AnActionDeclaredTwiceFailsTheLoad) {
    // 0x9D01 already belongs to plug-in 0x9D00, so a second plug-in declaring it makes the load
    // throw.
    EXPECT_THROW(TheHost().LoadResources(host::ResourceSet::FromJson(
                     R"({"pluginID": "0x9E00", "actions": [{"id": "0x9D01", "component": "0x9D20"}]})")),
                 std::runtime_error);
}

} // namespace
