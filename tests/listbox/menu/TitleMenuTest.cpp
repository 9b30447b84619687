/*
 * Drives the list box's title context menu end to end through the fixture's host UI. A right click
 * on a column title rebuilds the dynamic menu: Hide for the clicked column, then a separator and
 * one Show entry per hidden column in title order, at most 13. Choosing an entry hides or shows a
 * column; a shown column goes in front of the clicked one, or at the end. The rebuild happens only
 * for the menu's own rebuild action, with the title strip's event handler as widget and while the
 * plug-in runs; outside that state the entries are disabled and the actions do nothing.
 */
#include "listbox/ISCListBoxAttributes.h"
#include "listbox/layout/PCSCListBoxAttributes.h"
#include "listbox/menu/ListBoxTitleMenu.h"
#include "listbox/views/PCSCListBoxEventHandler.h"
#include "listbox/views/PCSCListBoxPanorama.h"
#include "listbox/views/SCListBoxContentViewServices.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "runtime/windows/HostEvent.h"
#include "runtime/windows/Window.h"
#include "sdk/actions/IActionComponent.h"
#include "sdk/actions/IDynamicMenu.h"
#include "sdk/actions/IMenuManager.h"
#include "sdk/database/IDataBase.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IPanorama.h"
#include "tests/listbox/TitleMenuFixture.h"

#include <cstdio>
#include <functional>

namespace {

// IDs of the fixture's columns, whose titles the menu lines show as Author, Note, Created and
// Modified.
constexpr uint64 kAuthorColumn = 0;
constexpr uint64 kNoteColumn = 1;
constexpr uint64 kCreatedColumn = 2;
constexpr uint64 kModifiedColumn = 4;
// The class the tests create both as the dynamic menu and as its action component.
constexpr ClassID kTitleMenuBoss{0x81C22};

class TitleMenuTest : public TitleMenuFixture {};

struct TitleMenuRebuildCase {
    const char* name;
    std::function<void(TitleMenuTest&)> arrange;
    std::vector<std::string> expected;
};

// The lines expected after a click on Author with iCount extra columns hidden: the hide entry, the
// separator and one Show line per column, numbered with two digits, so 3 gives Extra 01 to Extra
// 03.
std::vector<std::string> ShowEntriesOfExtras(int iCount) {
    std::vector<std::string> lines{"Hide “Author”", "-"};
    for (int i = 1; i <= iCount; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Show “Extra %02d”", i);
        lines.push_back(line);
    }
    return lines;
}

class TitleMenuRebuildTest : public TitleMenuTest, public testing::WithParamInterface<TitleMenuRebuildCase> {
public:
    void HideThree() {
        for (uint64 column : {kNoteColumn, kCreatedColumn, kModifiedColumn})
            ListBox()->HideColumn(column);
    }
};

// Fourteen hidden columns produce only thirteen Show lines, the menu's limit.
const TitleMenuRebuildCase kTitleMenuRebuildCases[] = {
    {"NoHiddenColumnsNoSeparatorNoShowEntries", [](TitleMenuTest&) {}, {"Hide “Author”"}},
    {"ThreeHiddenColumnsInTheOrderOfTheirTitles",
     [](TitleMenuTest& test) { static_cast<TitleMenuRebuildTest&>(test).HideThree(); },
     {"Hide “Author”", "-", "Show “Created”", "Show “Modified”", "Show “Note”"}},
    {"FourteenHiddenColumnsGiveThirteenShowEntries", [](TitleMenuTest& test) { test.AddHiddenColumns(14); },
     ShowEntriesOfExtras(13)},
};

TEST_P(TitleMenuRebuildTest, BuildsTheMenuForTheClickedColumn) {
    // Each arrangement runs before the click on Author, and no bug alert may follow it.
    GetParam().arrange(*this);
    EXPECT_EQ(RightClick(kAuthorColumn), GetParam().expected);
    EXPECT_TRUE(AlertTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(HiddenColumns, TitleMenuRebuildTest, testing::ValuesIn(kTitleMenuRebuildCases),
                         [](const testing::TestParamInfo<TitleMenuRebuildCase>& info) {
                             return info.param.name;
                         });

TEST_F(TitleMenuTest, TheShowEntriesStandAtTheirPositionsAfterTheSeparator) {
    // Fourteen hidden columns give 16 entries whose positions run from 1.0 to 16.0 in list order;
    // the action IDs are checked at the first three places and the last two.
    AddHiddenColumns(14);
    RightClick(kAuthorColumn);
    std::vector<std::pair<uint32, double>> entries;
    for (const host::MenuEntry& each : UI().Menus().EntriesOf(kTitleMenuPath))
        entries.emplace_back(each.action.Get(), each.position);
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries[0], std::make_pair(0x81C40u, 1.0));
    EXPECT_EQ(entries[1], std::make_pair(0x81C42u, 2.0));
    EXPECT_EQ(entries[2], std::make_pair(0x81C43u, 3.0));
    EXPECT_EQ(entries[14], std::make_pair(0x81C4Fu, 15.0));
    EXPECT_EQ(entries[15], std::make_pair(0x81C41u, 16.0));
}

TEST_F(TitleMenuTest, AMenuWithoutHiddenColumnsLosesTheShowEntriesOfTheLastOne) {
    for (uint64 column : {kNoteColumn, kCreatedColumn})
        ListBox()->HideColumn(column);
    // The first click builds Show entries for Note and Created. Once both are shown again, the
    // next rebuild leaves only the hide entry and the dynamic action, and the first show action is
    // no longer registered.
    RightClick(kAuthorColumn);
    UI().Menus().Dismiss();
    ListBox()->ShowColumn(kNoteColumn, kInvalidColumnID);
    ListBox()->ShowColumn(kCreatedColumn, kInvalidColumnID);

    EXPECT_EQ(RightClick(kAuthorColumn), std::vector<std::string>{"Hide “Author”"});
    EXPECT_EQ(UI().Menus().EntriesOf(kTitleMenuPath).size(), 2u) << "the hide entry and the dynamic action";
    EXPECT_FALSE(UI().Actions().Find(kFirstShowColumnActionID));
}

TEST_F(TitleMenuTest, ChoosingHideHidesTheClickedColumn) {
    // A right click on Created makes it the clicked column, so Hide removes it from the visible
    // columns.
    RightClick(kCreatedColumn);
    EXPECT_TRUE(UI().Menus().Choose(kHideColumnActionID));
    EXPECT_EQ(VisibleColumns(), (std::vector<uint64>{kAuthorColumn, kNoteColumn, kModifiedColumn}));
}

TEST_F(TitleMenuTest, ChoosingAShowEntryShowsItsColumnInFrontOfTheClickedOne) {
    for (uint64 column : {kNoteColumn, kCreatedColumn, kModifiedColumn})
        ListBox()->HideColumn(column);
    // The chosen action brings Modified back, in front of the clicked Author.
    RightClick(kAuthorColumn); // shows Created, Modified, Note
    EXPECT_TRUE(UI().Menus().Choose(ActionID{0x81C44}));
    EXPECT_EQ(VisibleColumns(), (std::vector<uint64>{kModifiedColumn, kAuthorColumn}));
}

TEST_F(TitleMenuTest, AClickBesideTheColumnsDisablesHideAndShowsAtTheEnd) {
    ListBox()->HideColumn(kNoteColumn);
    // kInvalidColumnID is a click beside the columns: Hide is disabled and choosing it does
    // nothing, while the Show entry appends Note after the last visible column.
    EXPECT_EQ(RightClick(kInvalidColumnID),
              (std::vector<std::string>{"Hide (disabled)", "-", "Show “Note”"}));
    EXPECT_FALSE(UI().Menus().Choose(kHideColumnActionID));
    EXPECT_TRUE(UI().Menus().Choose(kFirstShowColumnActionID));
    EXPECT_EQ(VisibleColumns(),
              (std::vector<uint64>{kAuthorColumn, kCreatedColumn, kModifiedColumn, kNoteColumn}));
}

TEST_F(TitleMenuTest, AColumnWithoutTitleCannotBeHiddenFromTheMenu) {
    // Column 200 has an empty title, so its Hide entry is disabled; no separator follows because
    // nothing is hidden.
    ListBox()->AddColumn(200, PMString(""), kTrue, 40.0, 20.0, 5);
    EXPECT_EQ(RightClick(200), std::vector<std::string>{"Hide (disabled)"});
}

TEST_F(TitleMenuTest, WithoutAWidgetNothingIsRebuiltNorPerformed) {
    ListBox()->HideColumn(kNoteColumn);
    // Opened with no widget, the menu is not rebuilt: Note stays hidden yet no Show entry appears,
    // and choosing Hide is accepted but changes no column.
    UI().Menus().Open(kTitleMenuPath, nullptr, PMPoint());
    EXPECT_EQ(UI().Menus().Current()->Lines(), std::vector<std::string>{"Hide"});
    EXPECT_TRUE(UI().Menus().Choose(kHideColumnActionID));
    EXPECT_EQ(VisibleColumns(), (std::vector<uint64>{kAuthorColumn, kCreatedColumn, kModifiedColumn}));
}

TEST_F(TitleMenuTest, TheDynamicMenuRebuildsForItsOwnActionAlone) {
    ListBox()->HideColumn(kNoteColumn);
    const InterfacePtr<IDynamicMenu> menu(CreateObject<IDynamicMenu>(kTitleMenuBoss));
    // Only a rebuild for kRebuildTitleMenuActionID registers the show actions; the same call with
    // kHideColumnActionID leaves them unregistered.
    menu->RebuildMenu(kHideColumnActionID, mStripHandler.get());
    EXPECT_FALSE(UI().Actions().Find(kFirstShowColumnActionID));
    menu->RebuildMenu(kRebuildTitleMenuActionID, mStripHandler.get());
    EXPECT_TRUE(UI().Actions().Find(kFirstShowColumnActionID));
}

TEST_F(TitleMenuTest, OutsideTheRunningStateEveryEntryIsDisabledAndNothingIsRebuiltOrDone) {
    ListBox()->HideColumn(kNoteColumn);
    RightClick(kAuthorColumn);
    UI().Menus().Dismiss();
    // Created is hidden after the menu was built. Since no rebuild happens once the plug-in is
    // leaving, only Note appears.
    ListBox()->HideColumn(kCreatedColumn);
    PlugInState = kPlugInDeinitRequested;

    // The right click itself is not handled any more; a menu the host shows anyway offers nothing.
    UI().Menus().Open(kTitleMenuPath, mStripHandler.get(), PMPoint());
    EXPECT_EQ(UI().Menus().Current()->Lines(),
              (std::vector<std::string>{"Hide (disabled)", "-", "Show “Note” (disabled)"}));
    EXPECT_FALSE(UI().Menus().Choose(kHideColumnActionID));
    // Neither the menu choice nor a direct DoAction does anything: Author and Modified stay the
    // visible columns.
    const InterfacePtr<IActionComponent> component(CreateObject<IActionComponent>(kTitleMenuBoss));
    component->DoAction(nullptr, kHideColumnActionID, PMPoint(), mStripHandler.get());
    EXPECT_EQ(VisibleColumns(), (std::vector<uint64>{kAuthorColumn, kModifiedColumn}));
}

// Which rebuild of the dynamic menu refills the show entries: its own action, for the title strip's event
// handler, while the plug-in runs.
enum class RebuildWidget { kTitleStrip, kNone, kCountText };

// One RebuildMenu call: the action, which widget to pass, the plug-in state during the call and
// whether the show entries should be refilled.
struct TitleMenuRebuildGateCase {
    const char* name;
    ActionID action;
    RebuildWidget widget;
    uint32 plugInState;
    bool rebuilt;
};

// kPlugInStarting rebuilds as kPlugInRunning does. The two deinit states do not rebuild, and
// neither do another action, no widget, or the note count widget in place of the strip's handler.
const TitleMenuRebuildGateCase kTitleMenuRebuildGateCases[] = {
    {"TheRebuildActionWhileRunning", kRebuildTitleMenuActionID, RebuildWidget::kTitleStrip, kPlugInRunning,
     true},
    {"AnotherAction", kHideColumnActionID, RebuildWidget::kTitleStrip, kPlugInRunning, false},
    {"NoWidget", kRebuildTitleMenuActionID, RebuildWidget::kNone, kPlugInRunning, false},
    {"AWidgetWithoutTheListBoxsEventHandler", kRebuildTitleMenuActionID, RebuildWidget::kCountText,
     kPlugInRunning, false},
    {"StartingIsNotAboveRunning", kRebuildTitleMenuActionID, RebuildWidget::kTitleStrip, kPlugInStarting,
     true},
    {"DeinitRequested", kRebuildTitleMenuActionID, RebuildWidget::kTitleStrip, kPlugInDeinitRequested, false},
    {"Deinitialised", kRebuildTitleMenuActionID, RebuildWidget::kTitleStrip, kPlugInDeinitialised, false},
};

class TitleMenuRebuildGateTest : public TitleMenuTest,
                                 public testing::WithParamInterface<TitleMenuRebuildGateCase> {};

TEST_P(TitleMenuRebuildGateTest, RefillsTheShowEntriesOnlyWhenItsOwn) {
    ListBox()->HideColumn(kNoteColumn);
    IPMUnknown* widget = nullptr;
    // kNone passes nullptr; kCountText passes the note count widget instead of the strip's
    // handler.
    if (GetParam().widget == RebuildWidget::kTitleStrip)
        widget = mStripHandler.get();
    else if (GetParam().widget == RebuildWidget::kCountText)
        widget = Widget(kNoteCountWidgetID);
    const InterfacePtr<IDynamicMenu> menu(CreateObject<IDynamicMenu>(kTitleMenuBoss));
    // The state changes only around the RebuildMenu call and is set back to running before the
    // checks.
    PlugInState = GetParam().plugInState;

    menu->RebuildMenu(GetParam().action, widget);

    PlugInState = kPlugInRunning;
    // A rebuild shows in two places: the first show action is registered, and
    // ListBoxHiddenColumnIDs holds the hidden Note.
    EXPECT_EQ(UI().Actions().Find(kFirstShowColumnActionID) != nullptr, GetParam().rebuilt);
    EXPECT_EQ(ListBoxHiddenColumnIDs,
              GetParam().rebuilt ? std::vector<uint64>{kNoteColumn} : std::vector<uint64>{});
    EXPECT_TRUE(AlertTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Calls, TitleMenuRebuildGateTest, testing::ValuesIn(kTitleMenuRebuildGateCases),
                         [](const testing::TestParamInfo<TitleMenuRebuildGateCase>& info) {
                             return info.param.name;
                         });

// Attributes that count the titles asked for.
class TitleCountingAttributes : public PCSCListBoxAttributes {
public:
    using PCSCListBoxAttributes::PCSCListBoxAttributes;
    // Counts each title lookup, then answers through the base implementation.
    const PMString& GetColumnTitle(uint64 iColumnID) override {
        ++titlesAsked;
        return PCSCListBoxAttributes::GetColumnTitle(iColumnID);
    }
    // Shared by all instances, so the test reads it without reaching the object; the test resets
    // it once the columns are in place.
    static inline int titlesAsked = 0;
};

// The limit of 13 show entries is checked before a title is copied: the fourteenth title is never asked
// for.
TEST_F(NotesPanelFixture, TheTitleMenuAsksNoTitleBeyondItsThirteenthEntry) {
    // The implementation ID of the counting attributes, registered with the host so that a boss
    // class in the loaded resources can name it.
    constexpr ImplementationID kCountingAttributes{0x9B01};
    TheHost().Objects().RegisterImplementation(
        host::HostImplementationRecord<TitleCountingAttributes, ISCListBoxAttributes>(kCountingAttributes));
    // Two boss classes: 0x9B00 carries the counting attributes, and 0x9B02 is created below as the
    // title strip's event handler.
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({"bossClasses": [
        {"id": "0x9B00", "interfaces": [{"iid": "0x612", "impl": "0x81C5A"}, {"iid": "0x81C22", "impl": "0x9B01"}]},
        {"id": "0x9B02", "interfaces": [{"iid": "0x612", "impl": "0x81C5A"}, {"iid": "0x108", "impl": "0x81C58"}]}
    ]})"));
    const InterfacePtr<ISCListBoxAttributes> attributes(CreateObject<ISCListBoxAttributes>(ClassID{0x9B00}));
    const InterfacePtr<IEventHandler> strip(CreateObject<IEventHandler>(ClassID{0x9B02}));
    // The strip's panorama is linked to the attributes' panorama, and a rebuild for the strip
    // reaches these columns through that link.
    ListBoxPanoramaOf(InterfacePtr<IPanorama>(strip.get()).get())
        ->SetLinkedPanorama(ListBoxPanoramaOf(InterfacePtr<IPanorama>(attributes.get()).get()));
    // Fourteen hidden columns, with visibility 0 and IDs 101 to 114, all titled Extra.
    for (uint64 i = 1; i <= 14; ++i)
        attributes->AddColumn(100 + i, PMString("Extra"), 0, 40.0, 20.0, 5);
    // Reset after AddColumn, so only the rebuild's lookups are counted.
    TitleCountingAttributes::titlesAsked = 0;

    const InterfacePtr<IDynamicMenu> menu(CreateObject<IDynamicMenu>(kTitleMenuBoss));
    menu->RebuildMenu(kRebuildTitleMenuActionID, strip.get());

    // All 14 hidden IDs are collected, but titles are read only for the 13 entries shown.
    EXPECT_EQ(TitleCountingAttributes::titlesAsked, 13);
    EXPECT_EQ(ListBoxHiddenColumnIDs.size(), 14u);
    EXPECT_TRUE(AlertTexts().empty());
}

} // namespace
