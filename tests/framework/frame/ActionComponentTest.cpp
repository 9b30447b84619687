/*
 * Builds the plug-in's action component through CreateObject, on a host loaded with the plug-in's
 * resource file plus two error strings. It checks four behaviours: how UpdateActionStates disables
 * the entries it is given in each plug-in state; that the About action opens the dialog; that Ctrl
 * plus Shift toggles DebugWarningsOn and beeps twice; and that the host's Help menu shows and runs
 * the About entry. PlugInState and DebugWarningsOn are globals that the tests set and read
 * directly.
 */
#include "framework/frame/PIActionComponent.h"
#include "framework/frame/PPlugIn.h"
#include "framework/frame/PlugInState.h"
#include "runtime/resources/ResourceSet.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/Desktop.h"
#include "sdk/actions/ActionStateList.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/objectmodel/CreateObject.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/HostFixture.h"

namespace {

// The component's class and the About action share the number 0x81C21, but they are different
// kinds of ID.
constexpr ClassID kProgramActionComponentBoss{0x81C21};
constexpr ActionID kAboutAction{0x81C21};

// The plug-in's implementations and its own resources (the About action, its menu entry, the about
// dialog), its action component built as the host builds it.
class ActionComponentTest : public HostFixture {
protected:
    // PlugInState is set to running before the component is created. The state tests then override
    // it per case.
    void SetUp() override {
        HostFixture::SetUp();
        ThePlugIn.RegisterImplementations(PluginID{0x81C20});
        TheHost().LoadResources(host::ResourceSet::FromFile(QLRY_RESOURCES_PATH));
        // Adds the two strings by key. The script notice is the alert the last state case expects.
        TheHost().LoadResources(host::ResourceSet::FromJson(
            R"({"strings": {"0x81C20pifError_ErrorTemplate": "^2", "0x81C20pifError_SCFailInScript": "A script stopped."}})"));
        PlugInState = kPlugInRunning;
        mComponent.reset(CreateObject<IActionComponent>(kProgramActionComponentBoss));
        ASSERT_TRUE(mComponent);
    }

    // Releases the component before the host fixture tears down the host it was created in.
    void TearDown() override {
        mComponent.reset();
        HostFixture::TearDown();
    }

    host::UserInterface& UI() { return TheHost().UI(); }
    // Counts every dialog record, closed ones included, so it tells how many times a dialog was
    // opened.
    std::size_t DialogsOpened() { return UI().Dialogs().Records().size(); }

    InterfacePtr<IActionComponent> mComponent;
};

struct ActionStateCase {
    const char* name;
    uint32 plugInState;
    bool scriptRunning;
    std::vector<int16> expected; // for 0x81C21, 0x12345, 0x81C7F, 0x81C80, all enabled before
    std::vector<std::string> alerts;
};

// Entries are checked in the order they were added: 0x81C21, 0x12345, 0x81C7F, 0x81C80. In
// running, all four become 0. In every other state, 0x81C21 and 0x81C7F become 0 and the other two
// stay 1.
const ActionStateCase kActionStateCases[] = {
    // Kept on purpose: while the plug-in runs every submitted entry is disabled, another plug-in's too.
    {"RunningDisablesEverySubmittedEntry", kPlugInRunning, false, {0, 0, 0, 0}, {}},
    {"DeinitRequestedDisablesTheOwnRangeAlone", kPlugInDeinitRequested, false, {0, 1, 0, 1}, {}},
    {"DeinitialisedDisablesTheOwnRangeAlone", kPlugInDeinitialised, false, {0, 1, 0, 1}, {}},
    {"StartingDisablesTheOwnRangeAlone", kPlugInStarting, false, {0, 1, 0, 1}, {}},
    // Kept on purpose: the silent abort shows the script notice while a script runs, nothing otherwise.
    {"TheSilentAbortShowsTheScriptNoticeInAScript",
     kPlugInStarting,
     true,
     {0, 1, 0, 1},
     {"A script stopped."}},
};

class ActionStatesTest : public ActionComponentTest, public testing::WithParamInterface<ActionStateCase> {};

TEST_P(ActionStatesTest, UpdatesTheSubmittedEntries) {
    PlugInState = GetParam().plugInState;
    TheHost().SetScriptRunning(GetParam().scriptRunning);
    ActionStateList list;
    // Every entry starts enabled with the same name, so any 0 in the result was set by the
    // component.
    for (uint32 action : {0x81C21u, 0x12345u, 0x81C7Fu, 0x81C80u})
        list.Add(ActionID{action}, kActionEnabled, PMString("name"));

    // Only the list is given. The other arguments are null or a default point.
    mComponent->UpdateActionStates(nullptr, &list, PMPoint(), nullptr);

    std::vector<int16> states;
    // The states are read back by index, in the order they were added.
    for (int32 n = 0; n < list.Length(); ++n)
        states.push_back(list.GetNthActionState(n));
    EXPECT_EQ(states, GetParam().expected);
    EXPECT_EQ(AlertTexts(), GetParam().alerts);
}

INSTANTIATE_TEST_SUITE_P(States, ActionStatesTest, testing::ValuesIn(kActionStateCases),
                         [](const testing::TestParamInfo<ActionStateCase>& info) { return info.param.name; });

// 0x81C22 is not the About action, so no dialog record may appear.
TEST_F(ActionComponentTest, AnotherActionDoesNothing) {
    mComponent->DoAction(nullptr, ActionID{0x81C22}, PMPoint(), nullptr);
    EXPECT_EQ(DialogsOpened(), 0u);
}

struct AboutKeysCase {
    const char* name;
    bool command;
    bool shift;
    uint8 warningsAfter;
    int32 beeps;
};

// Only Ctrl and Shift together switch the warnings on and beep. Every combination still opens the
// dialog once.
const AboutKeysCase kAboutKeysCases[] = {
    {"NoKeyOpensTheDialogAlone", false, false, 0, 0},
    {"ShiftAloneOpensTheDialogAlone", false, true, 0, 0},
    {"CtrlAloneOpensTheDialogAlone", true, false, 0, 0},
    {"CtrlAndShiftSwitchTheWarningsOnAndBeepTwice", true, true, 1, 2},
};

class AboutActionTest : public ActionComponentTest, public testing::WithParamInterface<AboutKeysCase> {
protected:
    // Ctrl is the toggle modifier, Shift the extend modifier.
    static host::ModifierKeys Held(bool iCommand, bool iShift) {
        // Maps the two flags onto the host's modifier values: both held gives kToggleAndExtend,
        // Ctrl alone kToggle, Shift alone kExtend, neither kNone.
        if (iCommand)
            return iShift ? host::ModifierKeys::kToggleAndExtend : host::ModifierKeys::kToggle;
        return iShift ? host::ModifierKeys::kExtend : host::ModifierKeys::kNone;
    }
};

TEST_P(AboutActionTest, OpensTheAboutDialog) {
    // The modifiers are set on the host pointer before DoAction, since the action reads them when
    // it runs.
    TheHost().Desktop().Pointer().SetModifiers(Held(GetParam().command, GetParam().shift));
    mComponent->DoAction(nullptr, kAboutAction, PMPoint(), nullptr);
    EXPECT_EQ(DebugWarningsOn, GetParam().warningsAfter);
    EXPECT_EQ(UI().Beeps(), GetParam().beeps);
    ASSERT_EQ(DialogsOpened(), 1u);
    EXPECT_TRUE(UI().Dialogs().Records()[0].opened);
}

INSTANTIATE_TEST_SUITE_P(Keys, AboutActionTest, testing::ValuesIn(kAboutKeysCases),
                         [](const testing::TestParamInfo<AboutKeysCase>& info) { return info.param.name; });

// Two presses with both keys held: warnings go 0 to 1 to 0, and each press beeps twice, which
// gives 4.
TEST_F(ActionComponentTest, CtrlAndShiftAgainSwitchTheWarningsOff) {
    TheHost().Desktop().Pointer().SetModifiers(host::ModifierKeys::kToggleAndExtend);
    mComponent->DoAction(nullptr, kAboutAction, PMPoint(), nullptr);
    mComponent->DoAction(nullptr, kAboutAction, PMPoint(), nullptr);
    EXPECT_EQ(DebugWarningsOn, 0);
    EXPECT_EQ(UI().Beeps(), 4);
}

// The About entry is declared always enabled, so the component that disables what it is given never
// sees it, and choosing it in the host's menu opens the dialog.
TEST_F(ActionComponentTest, TheAboutEntryOfTheHostsMenuIsEnabledAndOpensTheDialog) {
    mComponent.reset();
    const host::OpenMenu& menu = UI().Menus().Open("Main:Help", nullptr, PMPoint());
    // The Help menu of the main menu bar holds exactly one line from the plug-in's resources.
    EXPECT_EQ(menu.Lines(), std::vector<std::string>{"About Quillary…"});
    EXPECT_TRUE(UI().Menus().Choose(kAboutAction));
    EXPECT_EQ(DialogsOpened(), 1u);
    // Choosing the entry closes the open menu, so no menu is current afterwards.
    EXPECT_FALSE(UI().Menus().Current());
}

} // namespace
