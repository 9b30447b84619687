/*
 * Tests how the list box controller changes its columns through the attributes, and what each
 * change asks of the rows view, the title view and the application. ListBoxFixture supplies the
 * controller and attributes, with text, number and other columns in view, and logs the view calls.
 * ForgetCalls clears both that log and the application's geometry log, so each expectation covers
 * one call. Tests prepare a state directly on the attributes, then act through the controller, so
 * the logs show what the controller adds: redraws, resorting and scroll range updates.
 */
#include "tests/listbox/ListBoxFixture.h"

#include "framework/widgets/CellAlignment.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// What a change of the columns that changes their total width asks of the views: the rows and the titles
// are redrawn, the scroll bars follow.
const Calls kRefreshWithScrollRange{"Invalidate", "Title Invalidate", "UpdateScrollBars"};

class ControllerColumnsTest : public ListBoxFixture {
protected:
    // GetColumnWidth writes into width and returns it; the final 0 reads the width in the normal
    // scale, as AShownWidthIsStoredInTheNormalScale relies on.
    PMReal StoredWidth(uint64 iColumnID) {
        PMReal width = 0.0;
        return mAttributes->GetColumnWidth(width, iColumnID, 0);
    }
    // The lines the UI records for each view geometry change that the application hears of.
    const std::vector<std::string>& AppCalls() { return TheHost().UI().ViewGeometryCalls().Lines(); }
    // What the next call asks of the views and of the application, and only that.
    void ForgetCalls() {
        ForgetViewCalls();
        TheHost().UI().ViewGeometryCalls().Clear();
    }
    // The title strip's scroll offset, which follows the rows' horizontal one.
    PMPoint TitleStripOffset() {
        return GetPanoramaScrollOffset(ListBoxPanoramaOf(Panorama().get())->GetLinkedPanorama());
    }

    // A column the fixture does not define; each test adds or removes it itself.
    static constexpr uint64 kNewColumn = 3;
    const PMString mTitle{"0x81C20diColumnTitle_Editorial"};
};

TEST_F(ControllerColumnsTest, AddingAColumnRefreshesWhenItIsVisibleWhetherOrNotItWasAdded) {
    struct Case {
        std::string name;
        uint64 columnID;
        bool16 visible;
        bool16 added;
        std::vector<uint64> visibleAfter;
        Calls viewCalls;
    };
    const Case cases[] = {
        {"a new visible column goes at the end",
         kNewColumn,
         kTrue,
         kTrue,
         {kTextColumn, kNumberColumn, kOtherColumn, kNewColumn},
         kRefreshWithScrollRange},
        {"an existing ID, visible",
         kNumberColumn,
         kTrue,
         kFalse,
         {kTextColumn, kNumberColumn, kOtherColumn},
         kRefreshWithScrollRange},
        {"a new hidden column", kNewColumn, kFalse, kTrue, {kTextColumn, kNumberColumn, kOtherColumn}, {}},
        {"an existing ID, hidden",
         kNumberColumn,
         kFalse,
         kFalse,
         {kTextColumn, kNumberColumn, kOtherColumn},
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Removing it first resets the state, so the new-column cases always add it and the
        // existing-ID cases never see it.
        mController->RemoveColumn(kNewColumn);
        ForgetCalls();
        EXPECT_EQ(mController->AddColumn(each.columnID, mTitle, each.visible, 150.0, 15.0, kAlignLeft),
                  each.added);
        EXPECT_EQ(Visible(), each.visibleAfter);
        EXPECT_EQ(ViewCalls(), each.viewCalls);
        // The application hears of a changed view with every redraw of the columns.
        EXPECT_EQ(AppCalls().empty(), each.viewCalls.empty());
        // The width of 150 is above the minimum of 15, so it is stored unchanged.
        if (each.added) {
            EXPECT_EQ(mAttributes->GetColumnAlignment(kNewColumn), kAlignLeft);
            EXPECT_EQ(StoredWidth(kNewColumn), 150.0);
        }
    }
}

TEST_F(ControllerColumnsTest, AColumnTheAttributesRefuseIsNotAdded) {
    // The alerts carry the attributes' file tag, not the controller's, because the attributes are
    // what refuse the column.
    const FileTag attributesTag = MakeFileTag("*LBA");
    ExpectBugAlerts(
        [&] {
            EXPECT_EQ(mController->AddColumn(kInvalidColumnID, mTitle, kFalse, 150.0, 15.0, kAlignLeft),
                      kFalse);
        },
        {BugText(attributesTag, 410, "iColumnID != kInvalidColumnID")});
    ExpectBugAlerts(
        [&] {
            // A width of 10 is below the minimum of 15.
            EXPECT_EQ(mController->AddColumn(kNewColumn, mTitle, kFalse, 10.0, 15.0, kAlignLeft), kFalse);
        },
        {BugText(attributesTag, 415, "iWidth >= iMinWidth")});
    // Neither refused call left the column behind.
    EXPECT_EQ(mAttributes->HasColumn(kNewColumn), 0);
}

TEST_F(ControllerColumnsTest, RemovingOrHidingAKeyColumnResortsBeforeTheRowsAreRedrawn) {
    struct Case {
        std::string name;
        bool remove;
        uint64 firstKey;
        uint64 secondKey;
        std::vector<int32> orderBefore;
        std::vector<int32> orderAfter;
    };
    // Rows 0, 1 and 2 are ("b", 1), ("a", 2) and ("b", 0). Sorted by text then number gives {1, 2,
    // 0}; by number alone gives {2, 0, 1}. Sorted by number then text also gives {2, 0, 1}; by
    // text alone, the two "b" rows keep content order, giving {1, 0, 2}.
    const Case cases[] = {
        {"removing the first key", true, kTextColumn, kNumberColumn, {1, 2, 0}, {2, 0, 1}},
        {"hiding the first key", false, kNumberColumn, kTextColumn, {2, 0, 1}, {1, 0, 2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The first case removed the text column; re-adding it lets the second case start from the
        // same columns.
        if (mAttributes->HasColumn(kTextColumn) == 0)
            mAttributes->AddColumn(kTextColumn, PMString(), 1, 60.0, 10.0, kAlignLeft);
        mAttributes->SetSortColumn(each.firstKey, 2);
        mAttributes->SetSortColumn(each.secondKey, 1);
        Show({{"b", 1}, {"a", 2}, {"b", 0}});
        ASSERT_EQ(ShownRowNumbers(), each.orderBefore);
        ForgetCalls();

        const bool16 answer =
            each.remove ? mController->RemoveColumn(each.firstKey) : mController->HideColumn(each.firstKey);
        EXPECT_EQ(answer, kTrue);
        EXPECT_EQ(SortKeys(), (std::vector<SCListBoxSortSpec>{{each.secondKey, 1}}));
        EXPECT_EQ(ShownRowNumbers(), each.orderAfter);
        EXPECT_TRUE(ShowsAllRows());
        // Position 0 means out of view, for a removed column and a hidden one alike.
        EXPECT_EQ(mAttributes->GetColumnPosition(each.firstKey), 0);
        EXPECT_EQ(mAttributes->HasColumn(each.firstKey), each.remove ? 0 : 1);
        // The rows are resorted before the redraw, and the total width changed, so the scroll bars
        // follow.
        EXPECT_EQ(ViewCalls(), kRefreshWithScrollRange);
    }
}

TEST_F(ControllerColumnsTest, AColumnOutOfViewChangesNothingOnScreen) {
    uint16 wasVisible = 0;
    // Hidden through the attributes, so the controller finds the column already out of view.
    mAttributes->HideColumn(kOtherColumn, &wasVisible, nullptr);
    ASSERT_EQ(wasVisible, 1);
    ForgetCalls();

    EXPECT_EQ(mController->HideColumn(kOtherColumn), kFalse);
    EXPECT_EQ(mController->HideColumn(99), kFalse);
    EXPECT_EQ(mController->RemoveColumn(99), kFalse);
    // Removed, but it was not in view.
    EXPECT_EQ(mController->RemoveColumn(kOtherColumn), kTrue);
    EXPECT_EQ(mAttributes->HasColumn(kOtherColumn), 0);
    // No column in view changed, so nothing is redrawn and the application hears nothing.
    EXPECT_TRUE(ViewCalls().empty());
    EXPECT_TRUE(AppCalls().empty());
}

// The key of a hidden column sorts the rows too: when the column goes, the rows take the order of the keys
// that remain and the titles show the keys that moved up.
TEST_F(ControllerColumnsTest, RemovingAHiddenKeyColumnResortsTheRows) {
    mAttributes->SetSortColumn(kTextColumn, 2);
    mAttributes->SetSortColumn(kNumberColumn, 1);
    uint16 wasVisible = 0;
    mAttributes->HideColumn(kOtherColumn, &wasVisible, nullptr);
    mAttributes->SetSortColumn(kOtherColumn, 0);
    mAttributes->HideColumn(kTextColumn, &wasVisible, nullptr);
    mAttributes->SetSortColumn(kTextColumn, 0);
    // The hidden text and other columns still take part in the sort keys.
    ASSERT_EQ(SortKeys(),
              (std::vector<SCListBoxSortSpec>{{kTextColumn, 1}, {kOtherColumn, 1}, {kNumberColumn, 1}}));
    Show({{"b", 1}, {"a", 2}, {"b", 0}});
    ASSERT_EQ(ShownRowNumbers(), (std::vector<int32>{1, 2, 0}));
    ForgetCalls();

    EXPECT_EQ(mController->RemoveColumn(kTextColumn), kTrue);
    EXPECT_EQ(SortKeys(), (std::vector<SCListBoxSortSpec>{{kOtherColumn, 1}, {kNumberColumn, 1}}));
    EXPECT_EQ(ShownRowNumbers(), (std::vector<int32>{2, 0, 1}));
    EXPECT_TRUE(ShowsAllRows());
    // No UpdateScrollBars call: the removed column was hidden, so the total width in view did not
    // change.
    EXPECT_EQ(ViewCalls(), (Calls{"Invalidate", "Title Invalidate"}));
}

TEST_F(ControllerColumnsTest, HidingAColumnKeepsTheTitlesOverTheRows) {
    // The width of 300 makes the rows wide enough to scroll horizontally to 40.
    mAttributes->SetColumnWidth(kOtherColumn, 300.0, 0);
    ScrollTo(40.0, 19.0);
    // Moves the title strip out of line with the rows, vertically too, so the check shows the
    // controller realigned it.
    ListBoxPanoramaOf(Panorama().get())->GetLinkedPanorama()->ScrollTo_neg(PMPoint(-5.0, -7.0), 1, nullptr);
    EXPECT_EQ(mController->HideColumn(kTextColumn), kTrue);
    // The strip takes the rows' horizontal offset and stays at 0 vertically.
    EXPECT_EQ(TitleStripOffset(), PMPoint(GetPanoramaScrollOffset(Panorama().get()).X(), 0.0));
}

TEST_F(ControllerColumnsTest, ShowingAColumnPutsItBeforeTheColumnNamedOrAtTheEnd) {
    struct Case {
        std::string name;
        uint64 columnID;
        uint64 beforeID;
        std::vector<uint64> visibleAfter;
        Calls viewCalls;
    };
    const Case cases[] = {
        {"before a visible column",
         kOtherColumn,
         kNumberColumn,
         {kTextColumn, kOtherColumn, kNumberColumn},
         kRefreshWithScrollRange},
        {"before no column",
         kOtherColumn,
         kInvalidColumnID,
         {kTextColumn, kNumberColumn, kOtherColumn},
         kRefreshWithScrollRange},
        {"a column in view already", kTextColumn, kNumberColumn, {kTextColumn, kNumberColumn}, {}},
        {"no such column", 99, kNumberColumn, {kTextColumn, kNumberColumn}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        uint16 wasVisible = 0;
        // Each case starts with the other column hidden; showing a column already in view, or one
        // that does not exist, asks nothing of the views.
        mAttributes->HideColumn(kOtherColumn, &wasVisible, nullptr);
        ForgetCalls();
        mController->ShowColumn(each.columnID, each.beforeID);
        EXPECT_EQ(Visible(), each.visibleAfter);
        EXPECT_EQ(ViewCalls(), each.viewCalls);
    }
}

TEST_F(ControllerColumnsTest, MovingAColumnRenumbersThePlacesWithoutGaps) {
    // Three visible columns a, b, c and a hidden one.
    const uint64 a = kTextColumn;
    const uint64 b = kNumberColumn;
    const uint64 c = kOtherColumn;
    const uint64 hidden = kNewColumn;
    mAttributes->AddColumn(hidden, mTitle, 0, 20.0, 10.0, kAlignLeft);
    struct Case {
        std::string name;
        uint64 columnID;
        uint64 beforeID;
        std::vector<uint64> visibleAfter;
    };
    const Case cases[] = {
        {"c before b", c, b, {a, c, b}},
        {"a before no column: to the end", a, kInvalidColumnID, {b, c, a}},
        {"a before itself: to the end", a, a, {b, c, a}},
        {"a before a hidden column: to the end", a, hidden, {b, c, a}},
        {"c before a: to the front", c, a, {c, a, b}},
        {"a where it stands", a, b, {a, b, c}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // These two moves restore a, b, c whatever the previous case did.
        mController->MoveColumn(a, b);
        mController->MoveColumn(c, kInvalidColumnID);
        ASSERT_EQ(Visible(), (std::vector<uint64>{a, b, c}));
        ForgetCalls();
        mController->MoveColumn(each.columnID, each.beforeID);
        EXPECT_EQ(Visible(), each.visibleAfter);
        // Places run from 1 without gaps, so the last of the three visible columns is at 3.
        EXPECT_EQ(mAttributes->GetColumnPosition(each.visibleAfter.back()), 3);
        // The total width stays: no scroll bar needs to follow.
        EXPECT_EQ(ViewCalls(), (Calls{"Invalidate", "Title Invalidate"}));
        // The application still hears of the change, although the width stays the same.
        EXPECT_FALSE(AppCalls().empty());
    }
}

// A column out of view has no place to leave: moving it would give it one and leave a gap behind the others.
TEST_F(ControllerColumnsTest, MovingAColumnOutOfViewChangesNothing) {
    mAttributes->AddColumn(kNewColumn, mTitle, 0, 20.0, 10.0, kAlignLeft);
    ForgetCalls();
    for (const uint64 columnID : {kNewColumn, uint64{99}}) {
        mController->MoveColumn(columnID, kNumberColumn);
        EXPECT_EQ(Visible(), (std::vector<uint64>{kTextColumn, kNumberColumn, kOtherColumn}));
        // The visible places are unchanged and the hidden column stays at 0.
        EXPECT_EQ(mAttributes->GetColumnPosition(kNumberColumn), 2);
        EXPECT_EQ(mAttributes->GetColumnPosition(kOtherColumn), 3);
        EXPECT_EQ(mAttributes->GetColumnPosition(kNewColumn), 0);
    }
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerColumnsTest, AWidthBelowTheMinimumIsRaisedToIt) {
    // The minimum of 0 is no minimum: the column narrows to 0, never below.
    mAttributes->AddColumn(kNewColumn, mTitle, 1, 20.0, 0.0, kAlignLeft);
    struct Case {
        std::string name;
        uint64 columnID;
        PMReal width;
        PMReal stored;
        Calls viewCalls;
    };
    // The text column's minimum is 10, so 5.0 is raised to 10 and still redraws; 60 is the width
    // it already has, so nothing is asked of the views.
    const Case cases[] = {
        {"wider", kTextColumn, 80.0, 80.0, kRefreshWithScrollRange},
        {"5.0 below the minimum", kTextColumn, 5.0, 10.0, kRefreshWithScrollRange},
        {"the width it has", kTextColumn, 60.0, 60.0, {}},
        {"without a minimum, to 0", kNewColumn, 0.0, 0.0, kRefreshWithScrollRange},
        {"without a minimum, below 0", kNewColumn, -5.0, 0.0, kRefreshWithScrollRange},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Resets both widths before each case, so every case starts from 60 and 20.
        mAttributes->SetColumnWidth(kTextColumn, 60.0, 0);
        mAttributes->SetColumnWidth(kNewColumn, 20.0, 0);
        ForgetCalls();
        // The empty list means a width below the minimum is raised, not reported.
        ExpectBugAlerts([&] { mController->SetColumnWidth(each.columnID, each.width, 0); }, {});
        EXPECT_EQ(StoredWidth(each.columnID), each.stored);
        EXPECT_EQ(ViewCalls(), each.viewCalls);
    }
}

TEST_F(ControllerColumnsTest, AShownWidthIsStoredInTheNormalScale) {
    // Enlarged rows scale shown widths: 141 shown is stored as 100, a factor of 1.41.
    mController->SetEnlargedRows(kTrue);
    ForgetCalls();
    mController->SetColumnWidth(kTextColumn, 141.0, 1);
    EXPECT_NEAR(StoredWidth(kTextColumn), 100.0, 1e-9);
    // 10.0 shown below the shown minimum of 14.1.
    mController->SetColumnWidth(kTextColumn, 4.1, 1);
    EXPECT_NEAR(StoredWidth(kTextColumn), 10.0, 1e-9);

    // A column that does not scale shows its stored width.
    mAttributes->SetColumnScalable(kNumberColumn, 0);
    // The column does not scale, so the 50 shown is also the 50 stored.
    mController->SetColumnWidth(kNumberColumn, 50.0, 1);
    EXPECT_EQ(StoredWidth(kNumberColumn), 50.0);
}

TEST_F(ControllerColumnsTest, ANewWidthKeepsTheTitlesOverTheRows) {
    mAttributes->SetColumnWidth(kOtherColumn, 300.0, 0);
    ScrollTo(40.0, 19.0);
    ListBoxPanoramaOf(Panorama().get())->GetLinkedPanorama()->ScrollTo_neg(PMPoint(-5.0, -7.0), 1, nullptr);
    mController->SetColumnWidth(kOtherColumn, 250.0, 0);
    EXPECT_EQ(TitleStripOffset(), PMPoint(GetPanoramaScrollOffset(Panorama().get()).X(), 0.0));
}

TEST_F(ControllerColumnsTest, ANewTitleRedrawsTheTitlesOnly) {
    ForgetCalls();
    // A new title changes no width, so only the titles are redrawn.
    mController->SetColumnTitle(kTextColumn, mTitle);
    EXPECT_EQ(mAttributes->GetColumnTitle(kTextColumn), mTitle);
    EXPECT_EQ(ViewCalls(), (Calls{"Title Invalidate"}));

    ForgetCalls();
    // The same title again, and an unknown column, both leave the views alone.
    mController->SetColumnTitle(kTextColumn, mTitle);
    mController->SetColumnTitle(99, mTitle);
    EXPECT_TRUE(ViewCalls().empty());
}

TEST_F(ControllerColumnsTest, EnlargedRowsAreTallerAndRedrawnWhenTheSwitchChanges) {
    Show({{"a", 1}, {"b", 2}});
    struct Case {
        std::string name;
        bool16 enlarged;
        PMReal secondRowTop;
        Calls viewCalls;
    };
    // Row 1's top is 21 when enlarged and 19 when not. A change redraws the rows and updates the
    // scroll bars for the new height; setting the value it already has asks nothing.
    const Case cases[] = {
        {"on", kTrue, 21.0, {"Invalidate", "UpdateScrollBars"}},
        {"on again", kTrue, 21.0, {}},
        {"off", kFalse, 19.0, {"Invalidate", "UpdateScrollBars"}},
        {"off again", kFalse, 19.0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ForgetCalls();
        mController->SetEnlargedRows(each.enlarged);
        EXPECT_EQ(mAttributes->IsEnlargedRows(), each.enlarged);
        PMReal top = 0.0;
        EXPECT_EQ(mController->GetRowTop(top, 1), each.secondRowTop);
        EXPECT_EQ(ViewCalls(), each.viewCalls);
    }
}

TEST_F(ControllerColumnsTest, EachOperationNeedsTheAttributes) {
    // This boss has a controller but no attributes, so each operation raises a bug alert and
    // answers kFalse or 0.0.
    const InterfacePtr<ISCListBoxController> controller(
        CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    ExpectBugAlerts(
        [&] { EXPECT_EQ(controller->AddColumn(kNewColumn, mTitle, kTrue, 20.0, 10.0, kAlignLeft), kFalse); },
        {BugText(kControllerTag, 1379)});
    ExpectBugAlerts([&] { EXPECT_EQ(controller->RemoveColumn(kTextColumn), kFalse); },
                    {BugText(kControllerTag, 1411)});
    ExpectBugAlerts([&] { EXPECT_EQ(controller->HideColumn(kTextColumn), kFalse); },
                    {BugText(kControllerTag, 1783)});
    ExpectBugAlerts([&] { controller->MoveColumn(kTextColumn, kNumberColumn); },
                    {BugText(kControllerTag, 2012)});
    ExpectBugAlerts([&] { controller->SetColumnWidth(kTextColumn, 20.0, 0); },
                    {BugText(kControllerTag, 2309)});
    ExpectBugAlerts([&] { controller->SetColumnTitle(kTextColumn, mTitle); },
                    {BugText(kControllerTag, 2348)});
    ExpectBugAlerts([&] { controller->SetEnlargedRows(kTrue); }, {BugText(kControllerTag, 2371)});
    ExpectBugAlerts([&] { EXPECT_EQ(controller->SetEnlargedTitles(kTrue), 0.0); },
                    {BugText(kControllerTag, 2401)});
    ExpectBugAlerts([&] { controller->ShowColumn(kTextColumn, kInvalidColumnID); },
                    {BugText(kControllerTag, 2495)});
}

// The attributes changed before the rows view was found missing: the answer says what they did, the failure
// stays pending for the caller.
TEST_F(ControllerColumnsTest, WithoutARowsViewTheChangeStaysAndItsAnswerToo) {
    // A controller that has attributes but no rows view.
    const InterfacePtr<ISCListBoxController> controller = ViewlessController();
    const InterfacePtr<ISCListBoxAttributes> attributes(controller.get());
    const std::vector<std::string> missingRowsView{BugText(kControllerTag, 610)};
    // True while a global error code is set, meaning the failure is left pending for the caller.
    const auto pending = [] { return ErrorUtils::PMGetGlobalErrorCode() != kSuccess; };
    ExpectBugAlerts(
        [&] {
            EXPECT_EQ(controller->AddColumn(kNewColumn, mTitle, kTrue, 20.0, 10.0, kAlignLeft), kTrue);
            EXPECT_TRUE(pending());
        },
        missingRowsView);
    // The attributes kept the column in view, although the redraw could not happen.
    EXPECT_EQ(attributes->GetColumnPosition(kNewColumn), 1);
    ExpectBugAlerts(
        [&] {
            EXPECT_EQ(controller->HideColumn(kNewColumn), kTrue);
            EXPECT_TRUE(pending());
        },
        missingRowsView);
    EXPECT_EQ(attributes->GetColumnPosition(kNewColumn), 0);
    // ShowColumn returns nothing, so only the alert shows the missing rows view.
    ExpectBugAlerts([&] { controller->ShowColumn(kNewColumn, kInvalidColumnID); }, missingRowsView);
    ExpectBugAlerts(
        [&] {
            EXPECT_EQ(controller->RemoveColumn(kNewColumn), kTrue);
            EXPECT_TRUE(pending());
        },
        missingRowsView);
    EXPECT_EQ(attributes->HasColumn(kNewColumn), 0);
    // The title height changed by the 2.0 of the enlarged scale.
    ExpectBugAlerts([&] { EXPECT_EQ(controller->SetEnlargedTitles(kTrue), 2.0); },
                    {BugText(kControllerTag, 2419)});
    EXPECT_EQ(attributes->IsEnlargedTitles(), 1);
}

TEST_F(ControllerColumnsTest, TheReservedSlotsReportABugAndAnswerMinusOne) {
    ExpectBugAlerts([&] { EXPECT_EQ(mController->ReservedA(), -1); }, {BugText(kControllerTag, 1973)});
    ExpectBugAlerts([&] { EXPECT_EQ(mController->ReservedB(), -1); }, {BugText(kControllerTag, 1911)});
}

} // namespace
