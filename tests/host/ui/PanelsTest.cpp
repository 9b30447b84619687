/*
 * Checks how the host builds panels from loaded layout resources and keeps them. The fixture's
 * panel holds a text, check boxes, a group and a drop-down list. The tests read their initial
 * values, search the widget tree by depth, show and close the panel, and follow UIDs in the widget
 * database. Other tests load further layouts to show what is refused and why, and how deep a tree
 * may go. They also show that forgetting a plug-in releases every object it built, while other
 * panels keep their UIDs.
 */
#include "runtime/HostWidgetClasses.h"
#include "runtime/base/OperationLog.h"
#include "sdk/database/PersistUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/widgets/IDropDownListController.h"
#include "sdk/widgets/IPanelUtils.h"
#include "sdk/widgets/IStringListControlData.h"
#include "sdk/widgets/ITextControlData.h"
#include "sdk/widgets/ITriStateControlData.h"
#include "tests/host/objectmodel/TracedImplementation.h"
#include "tests/host/widgets/PanelFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace {

class PanelsTest : public PanelFixture {
protected:
    // Closes through the IPanelUtils service, which names the panel by UID alone.
    static void ClosePanel(UID iUID) { UtilsBoss::Query<IPanelUtils>()->ClosePanel(iUID); }
};

TEST_F(PanelsTest, EachPanelIsBuiltClosedWithItsWidgetsAndTheirValues) {
    IControlView* panel = PanelManager()->GetPanelFromWidgetID(kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, Panel());
    EXPECT_EQ(panel->GetWidgetID(), kPanel);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(UI().Panels().IsOpen(kPanel));

    const PMString text = InterfacePtr<ITextControlData>(Widget(kCountText))->GetString();
    // A text from the layout is kept as its translation key, marked translatable but not yet
    // translated, so it reads back as the key.
    EXPECT_EQ(text.GetUTF8String(), "0x81C20diCount");
    EXPECT_TRUE(text.IsTranslatable());
    EXPECT_FALSE(text.HasTranslated());

    EXPECT_EQ(InterfacePtr<ITriStateControlData>(Widget(kCheckBox))->GetState(),
              ITriStateControlData::kUnselected);
    EXPECT_EQ(InterfacePtr<ITriStateControlData>(Widget(kInnerCheckBox))->GetState(),
              ITriStateControlData::kMixed);
    EXPECT_TRUE(Widget(kCheckBox)->IsVisible());
    EXPECT_TRUE(Widget(kCheckBox)->IsEnabled());
    EXPECT_FALSE(Widget(kGroup)->IsVisible());
    // Visibility and enabling come from the layout: the check box is shown and enabled, and the
    // group is hidden and disabled.
    EXPECT_FALSE(Widget(kGroup)->IsEnabled());

    const InterfacePtr<IStringListControlData> entries(Widget(kDropDown));
    ASSERT_EQ(entries->Length(), 3);
    // List entries follow the same rule: the first is a translation key, while the third reads
    // back as given.
    EXPECT_EQ(entries->GetString(0).GetUTF8String(), "0x81C20diAll");
    EXPECT_EQ(entries->GetString(2).GetUTF8String(), "Eve");
    EXPECT_EQ(InterfacePtr<IDropDownListController>(Widget(kDropDown))->GetSelected(), 1);

    EXPECT_TRUE(TheHost().WidgetCalls().Lines().empty()) << "the initial values are no calls of anybody";
    EXPECT_TRUE(ObserverLog().empty());
}

TEST_F(PanelsTest, AWidgetIsFoundAsDeepAsAsked) {
    const InterfacePtr<IPanelControlData> panel(Panel());
    // Length and GetWidget count only direct children, three of them at indexes 0 to 2.
    EXPECT_EQ(panel->Length(), 3);
    EXPECT_EQ(panel->GetWidget(1), Widget(kCheckBox));
    EXPECT_EQ(panel->GetWidget(3), nullptr);
    EXPECT_EQ(panel->FindWidget(kCheckBox, 1)->GetWidgetID(), kCheckBox);
    EXPECT_EQ(panel->FindWidget(kDropDown, 1), nullptr);
    // The depth argument limits the search: the drop-down lies one level below the check box, so
    // depth 1 misses it and depth 2 finds it, while depth 0 finds nothing.
    EXPECT_EQ(panel->FindWidget(kDropDown, 2)->GetWidgetID(), kDropDown);
    EXPECT_EQ(panel->FindWidget(kCheckBox, 0), nullptr);
    EXPECT_EQ(panel->FindWidget(kPanel, 9999), nullptr) << "a panel is not among its own widgets";
    EXPECT_EQ(PanelManager()->GetPanelFromWidgetID(kDropDown), nullptr) << "a widget is no panel";
}

TEST_F(PanelsTest, ShowingAPanelShowsItAndAttachesItsObserverOnce) {
    EXPECT_TRUE(UI().Panels().Show(kPanel));
    // Showing an open panel again returns true but attaches nothing, and an unknown widget ID
    // returns false.
    EXPECT_TRUE(UI().Panels().Show(kPanel));
    EXPECT_TRUE(Panel()->IsVisible());
    EXPECT_TRUE(UI().Panels().IsOpen(kPanel));
    EXPECT_EQ(ObserverLog(), std::vector<std::string>{"AutoAttach"});
    EXPECT_FALSE(UI().Panels().Show(WidgetID{0x81C99}));
}

TEST_F(PanelsTest, ClosingByUIDDetachesTheObserverAndHidesThePanel) {
    const UID uid = GetUID(Panel());
    EXPECT_EQ(uid, UID{1});
    EXPECT_EQ(UI().Panels().GetUID(kPanel), uid);
    UI().Panels().Show(kPanel);
    ClosePanel(uid);
    // The panel is closed twice and then by a UID nothing holds: every request is recorded, but
    // only the first one detaches the observer.
    ClosePanel(uid);
    ClosePanel(UID{7});
    EXPECT_EQ(ObserverLog(), (std::vector<std::string>{"AutoAttach", "AutoDetach"}));
    EXPECT_FALSE(Panel()->IsVisible());
    EXPECT_FALSE(UI().Panels().IsOpen(kPanel));
    EXPECT_EQ(UI().Panels().CloseRequests(), (std::vector<UID>{uid, uid, UID{7}}));
    EXPECT_NE(PanelManager()->GetPanelFromWidgetID(kPanel), nullptr) << "a closed panel is still there";
}

TEST_F(PanelsTest, APanelTakenOutOfTheDataBaseHasNoUIDAndCannotBeClosedByOne) {
    TheHost().LoadResources(host::ResourceSet::FromJson(
        R"({"pluginID": "0x81C20", "panels": [{"widgetID": "0x81C22", "class": "0x140"}]})"));
    // The fixture's panel uses UIDs 1 to 6, so the new panel gets 7.
    EXPECT_EQ(UI().Panels().GetUID(WidgetID{0x81C22}), UID{7});
    UI().Panels().Show(kPanel);

    UI().Panels().TakeOutOfDataBase(kPanel);
    // Taking the panel out of the database clears its UID and its database, so the close by
    // kInvalidUID below reaches nothing and the panel stays open.
    EXPECT_EQ(GetUID(Panel()), kInvalidUID);
    EXPECT_EQ(GetDataBase(Panel()), nullptr);
    EXPECT_EQ(UI().Panels().GetUID(WidgetID{0x81C22}), UID{7}) << "the other panels keep their UIDs";
    ClosePanel(kInvalidUID);
    EXPECT_TRUE(UI().Panels().IsOpen(kPanel));
}

// Each widget gets its UID as the layout is built, each before the widgets it holds.
TEST_F(PanelsTest, EveryWidgetOfAPanelIsAnObjectOfTheWidgetDataBase) {
    // UIDs follow the build order: the panel gets 1, its three children get 2 to 4, and the
    // group's two widgets come after the group at 5 and 6.
    const std::pair<WidgetID, UID> expected[] = {{kPanel, 1}, {kCountText, 2}, {kCheckBox, 3},
                                                 {kGroup, 4}, {kDropDown, 5},  {kInnerCheckBox, 6}};
    IDataBase* dataBase = GetDataBase(Panel());
    ASSERT_EQ(dataBase, &UI().WidgetDataBase());
    for (const auto& [widget, uid] : expected) {
        IControlView* view = widget == kPanel ? Panel() : Widget(widget);
        EXPECT_EQ(GetUIDRef(view), UIDRef(dataBase, uid)) << host::HexID(widget);
        // Instantiate by UID must return the very object already built, not a new one.
        EXPECT_EQ(InterfacePtr<IControlView>(
                      static_cast<IControlView*>(dataBase->Instantiate(uid, IControlView::kDefaultIID)))
                      .get(),
                  view);
    }
    // UID 3, the check box, was made from the host's check-box widget class.
    EXPECT_EQ(dataBase->GetClass(3), host::kCheckBoxWidgetBoss);
}

TEST_F(PanelsTest, UIDsStayTheSameWhileAnotherPanelLeaves) {
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x5000", "panels": [
        {"widgetID": "0x5001", "class": "0x140", "widgets": [{"widgetID": "0x5002", "class": "0x141"}]}]})"));
    IDataBase* dataBase = &UI().WidgetDataBase();
    IControlView* other = UI().Panels().Find(WidgetID{0x5001});
    // A widget made at run time in the same database; the creation reference is released after
    // AddWidget, which leaves the panel holding it.
    IControlView* made = static_cast<IControlView*>(
        CreateObject(dataBase, host::kStaticTextWidgetBoss, IControlView::kDefaultIID));
    InterfacePtr<IPanelControlData>(Panel())->AddWidget(made);
    made->Release();
    EXPECT_EQ(GetUID(made), UID{9}) << "a widget made at run time gets the next UID";
    UI().Panels().Show(kPanel);
    const int liveBefore = host::ObjectModel::LiveBossCount();

    TheHost().ForgetPlugIn(PluginID{0x81C20});
    EXPECT_EQ(ObserverLog(), (std::vector<std::string>{"AutoAttach", "AutoDetach"}));
    EXPECT_EQ(PanelManager()->GetPanelFromWidgetID(kPanel), nullptr);
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore - 7)
        << "the panel, its five widgets, the one made";
    // The other plug-in's panel and its child keep UIDs 7 and 8, and the freed UIDs 1 and 9 no
    // longer instantiate.
    EXPECT_EQ(GetUID(other), UID{7});
    EXPECT_EQ(GetUID(InterfacePtr<IPanelControlData>(other)->GetWidget(0)), UID{8});
    EXPECT_EQ(dataBase->Instantiate(1, IControlView::kDefaultIID), nullptr);
    EXPECT_EQ(dataBase->Instantiate(9, IControlView::kDefaultIID), nullptr);

    TheHost().LoadResources(host::ResourceSet::FromJson(
        R"({"pluginID": "0x81C20", "panels": [{"widgetID": "0x81C21", "class": "0x140"}]})"));
    // UIDs 1 to 6 and 9 are free again, yet the reloaded panel gets 10, the next number never
    // used.
    EXPECT_EQ(UI().Panels().GetUID(kPanel), UID{10}) << "a UID is never given twice";
}

TEST_F(PanelsTest, WhatThePlugInMadeInTheWidgetDataBaseGoesWithThePlugIn) {
    // An object whose only implementation belongs to plug-in 0x81C20 is made in the widget
    // database, but it is added to no panel.
    TheHost().Objects().RegisterImplementation(TracedRecord<0xA>(PluginID{0x81C20}));
    TheHost().Objects().DefineClass(ClassID{0x9700}, "never added", {{kFirstIID, ImplementationID{0xA}}});
    // The temporary InterfacePtr drops the creation reference at once, so only the database keeps
    // the object alive.
    InterfacePtr<IPMUnknown>(CreateObject(&UI().WidgetDataBase(), ClassID{0x9700}, kFirstIID));
    const int liveBefore = host::ObjectModel::LiveBossCount();

    TheHost().ForgetPlugIn(PluginID{0x81C20});
    // Forgetting the plug-in releases the object along with the panel and its five widgets, even
    // though no panel holds it.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore - 7)
        << "the panel, its five widgets, the object";
}

TEST_F(PanelsTest, LayoutsThatCannotBeBuiltAreRefusedWithTheirPlace) {
    struct Case {
        const char* json;
        const char* named;
    };
    // Each layout fails a different check: an undefined class, a class that is no widget, a
    // property the class has no interface for, a selection past the last entry, and a widget ID
    // the fixture's panel already uses. Each message names the place.
    const Case cases[] = {
        {R"({"panels": [{"widgetID": "0x1", "class": "0x9999"}]})",
         "panel widget 0x1: class 0x9999 cannot be built as a widget"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x103"}]})", "class 0x103 cannot be built as a widget"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x144", "text": "x"}]}]})",
         "widget 0x1 > widget 0x2: has a text but class 0x144 carries no interface 1539"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x141", "widgets": [{"widgetID": "0x3", "class": "0x141"}]}]}]})",
         "has widgets but class 0x141 carries no interface 1543"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x141", "state": 2}]}]})",
         "has a state but class 0x141"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x142", "items": ["a"]}]}]})",
         "has items but class 0x142"},
        {R"({"panels": [{"widgetID": "0x1", "class": "0x140", "widgets": [
            {"widgetID": "0x2", "class": "0x144", "items": ["a"], "selected": 1}]}]})",
         "widget 0x2: selects entry 1, which it does not have"},
        {R"({"panels": [{"widgetID": "0x81C21", "class": "0x140"}]})",
         "panel widget 0x81C21: another panel has this widget ID"},
    };
    const int liveBefore = host::ObjectModel::LiveBossCount();
    for (const Case& each : cases) {
        try {
            // A refused layout must throw std::runtime_error, so a successful load counts as a
            // test failure.
            TheHost().LoadResources(host::ResourceSet::FromJson(each.json));
            ADD_FAILURE() << "built " << each.json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(each.named), std::string::npos)
                << each.json << " gave: " << error.what();
        }
    }
    EXPECT_EQ(PanelManager()->GetPanelFromWidgetID(WidgetID{0x1}), nullptr);
    // Nothing partly built survives a refusal, across all eight cases.
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore) << "what was built of a refused layout is gone";
}

// A panel 0x5001 of groups 0x5002, 0x5003, ..., each holding the next, `levels` deep with the panel.
host::WidgetResource NestedGroups(int levels) {
    // deepest walks down the tree: each pass after the first adds one child to the previous group,
    // and every node gets class 0x140 and the ID 0x5000 plus its level.
    host::WidgetResource panel;
    host::WidgetResource* deepest = &panel;
    for (int level = 1; level <= levels; ++level) {
        if (level > 1)
            deepest = &deepest->widgets.emplace_back();
        deepest->id = WidgetID{0x5000u + level};
        deepest->boss = ClassID{0x140};
    }
    return panel;
}

TEST_F(PanelsTest, APanelHoldsWidgetsAtMost64LevelsDeep) {
    const int liveBefore = host::ObjectModel::LiveBossCount();
    host::ResourceSet tooDeep;
    // This tree is one level over the limit of 64, so the deepest group is 0x5041 and the message
    // names the pair 0x5040 > 0x5041.
    tooDeep.panels.push_back(NestedGroups(host::kDeepestWidgetTree + 1));
    try {
        TheHost().LoadResources(tooDeep);
        ADD_FAILURE() << "built a panel 65 levels deep";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(
            error.what(),
            testing::HasSubstr("widget 0x5040 > widget 0x5041: lies deeper than 64 levels of widgets"));
    }
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore);

    host::ResourceSet deepest;
    deepest.panels.push_back(NestedGroups(host::kDeepestWidgetTree));
    TheHost().LoadResources(deepest);
    const InterfacePtr<IPanelControlData> panel(UI().Panels().Find(WidgetID{0x5001}));
    ASSERT_TRUE(panel);
    // At exactly the limit, the deepest group 0x5040 lies 63 levels below the panel, so FindWidget
    // needs depth 63 to reach it.
    EXPECT_NE(panel->FindWidget(WidgetID{0x5040}, 63), nullptr);
}

TEST_F(PanelsTest, AClassThatPairsPanelDataWithAnotherInterfacesImplementationIsRefusedUnbuilt) {
    // 0x104 is the session's idle-task manager: a panel built on it would be handed widgets to hold.
    const char* const refused[] = {
        R"({"pluginID": "0x5000",
            "bossClasses": [{"id": "0x5100", "interfaces": [{"iid": "0x601", "impl": "0x140"},
                                                            {"iid": "0x607", "impl": "0x104"}]}],
            "panels": [{"widgetID": "0x5001", "class": "0x5100", "widgets": [{"widgetID": "0x5002", "class": "0x141"}]}]})",
        R"({"pluginID": "0x5000",
            "bossClasses": [{"id": "0x5100", "interfaces": [{"iid": "0x601", "impl": "0x140"}]}],
            "addIns": [{"class": "0x5100", "interfaces": [{"iid": "0x607", "impl": "0x104"}]}],
            "panels": [{"widgetID": "0x5001", "class": "0x5100", "widgets": [{"widgetID": "0x5002", "class": "0x141"}]}]})",
    };
    // The second interface can be given to the class in its definition or by an add-in, and both
    // ways are refused before anything is built. Forgetting the plug-in after each row clears the
    // class for the next row.
    for (const char* each : refused) {
        EXPECT_THAT(
            [&] { TheHost().LoadResources(host::ResourceSet::FromJson(each)); },
            testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(
                "class 0x5100 pairs interface 0x607 with implementation 0x104, which serves only 0x14F")))
            << each;
        EXPECT_EQ(PanelManager()->GetPanelFromWidgetID(WidgetID{0x5001}), nullptr);
        TheHost().ForgetPlugIn(PluginID{0x5000});
    }

    // The same class with that interface served by 0x141 is accepted, so the refusal comes from
    // pairing 0x607 with 0x104.
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({"pluginID": "0x5000",
        "bossClasses": [{"id": "0x5100", "interfaces": [{"iid": "0x601", "impl": "0x140"},
                                                        {"iid": "0x607", "impl": "0x141"}]}],
        "panels": [{"widgetID": "0x5001", "class": "0x5100", "widgets": [{"widgetID": "0x5002", "class": "0x141"}]}]})"));
    IControlView* panel = UI().Panels().Find(WidgetID{0x5001});
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(InterfacePtr<IPanelControlData>(panel)->FindWidget(WidgetID{0x5002}, 1), nullptr);
}

TEST(PanelsAtTheEndTest, TheHostClosesAnOpenPanelWhileItsSessionIsStillThere) {
    const int liveBefore = host::ObjectModel::LiveBossCount();
    {
        // The host is local to this block, so its destructor runs at the closing brace while the
        // panel is still open.
        host::Host host;
        DefineTestPanelClasses(host.Objects());
        host.LoadResources(
            host::ResourceSet::FromJson(R"({"panels": [{"widgetID": "0x81C21", "class": "0x9601"}]})"));
        host.UI().Panels().Show(WidgetID{0x81C21});
    }
    // The observer detaches during the host's destruction, and no object outlives the host.
    EXPECT_EQ(WidgetTestObserver::sLog, (std::vector<std::string>{"AutoAttach", "AutoDetach"}));
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), liveBefore);
}

} // namespace
