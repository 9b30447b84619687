/*
 * Exercises the list box attributes' layout answers: which column and part lie under a horizontal
 * position, the total width with its lines between columns, how the enlarged row and title modes
 * scale widths, minimum widths and heights, the neutral answers for an unknown column, and the
 * order in which column IDs are listed. Each test adds columns through the fixture's AddColumns,
 * calls mAttributes and checks both the answer and the bug alerts the fixture collected, through
 * TakeAlerts or AlertTexts. Where a call takes a scale argument, 1 asks for the shown value and 0
 * for the stored one, as the paired checks of Width and GetColumnMinWidth show.
 */
#include "runtime/resources/ResourceSet.h"
#include "tests/listbox/layout/AttributesFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;

using AttributesWidthsTest = AttributesFixture;

// One hit test: the position x, whether a place for the part is passed, and the column ID and part
// expected back. The cases expect part 0 inside a title, 1 near the right end of the sort-key
// column and 2 close to a column's right edge.
struct ColumnHitCase {
    PMReal x;
    bool withPart;
    uint64 columnID;
    uint32 part; // 99: not written
};

class ColumnAtPositionTest : public AttributesFixture, public testing::WithParamInterface<ColumnHitCase> {};

// Columns of 100.0 and 50.0, the second one a sort key.
TEST_P(ColumnAtPositionTest, HitsTheTitleItsSortMarkOrItsEdge) {
    // Column 1 covers 0 to 100 and, after the one-unit line that GetTotalWidth also counts, column
    // 2 starts at 101 and ends at 151. So 100.5 still hits column 1 and 101.0 hits column 2, 98.5
    // and 152.0 fall in the edge zones of columns 1 and 2, and 155.0 hits nothing. A position
    // below 0, such as -3.0, answers the first column.
    AddColumns({{1, "a", kTrue, 100.0}, {2, "b", kTrue, 50.0}});
    // Column 2 is a sort key, so 142.5, near its right end, hits part 1 while 141.5 still hits its
    // title.
    mAttributes.SetSortColumn(2, 1);
    // Both outputs start at values no case expects, so each check shows whether the call wrote
    // them; the miss at 155.0 still writes kInvalidColumnID but leaves the part at 99.
    uint64 columnID = 77;
    uint32 part = 99;
    // Without a place for the part, only the column ID comes back.
    mAttributes.GetColumnAtPosition(GetParam().x, &columnID, GetParam().withPart ? &part : nullptr);
    EXPECT_EQ(columnID, GetParam().columnID);
    EXPECT_EQ(part, GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnAtPositionTest,
                         testing::Values(ColumnHitCase{97.0, true, 1, 0}, ColumnHitCase{98.5, true, 1, 2},
                                         ColumnHitCase{103.5, true, 2, 0}, ColumnHitCase{141.5, true, 2, 0},
                                         ColumnHitCase{142.5, true, 2, 1}, ColumnHitCase{152.0, true, 2, 2},
                                         ColumnHitCase{155.0, true, kInvalidColumnID, 99},
                                         ColumnHitCase{100.5, false, 1, 99},
                                         ColumnHitCase{101.0, false, 2, 99},
                                         ColumnHitCase{-3.0, false, 1, 99}));

// A null place for the column ID is a bug: the one effect checked is a single alert naming the
// failed condition.
TEST_F(AttributesWidthsTest, ColumnAtPositionNeedsAPlaceForTheAnswer) {
    AddColumns({{1, "a"}});
    mAttributes.GetColumnAtPosition(5.0, nullptr, nullptr);
    EXPECT_EQ(TakeAlerts(), std::vector<std::string>{BugText(kAttributesTag, 558, "oColumnID != NULL")});
}

// Only visible columns count: 100 + 50 plus one line of 1.0 between them gives 151.0, and the
// hidden 70.0 adds nothing.
TEST_F(AttributesWidthsTest, TheTotalWidthAddsALineBetweenVisibleColumns) {
    AddColumns({{1, "a", kTrue, 100.0}, {2, "hidden", kFalse, 70.0}, {3, "b", kTrue, 50.0}});
    PMReal width = -1.0;
    EXPECT_EQ(mAttributes.GetTotalWidth(width), 151.0);
    // With enlarged rows the column widths scale by 1.41 but the line does not: 1.41 × 150 + 1 =
    // 212.5.
    mAttributes.SetEnlargedRows(kTrue);
    EXPECT_DOUBLE_EQ(mAttributes.GetTotalWidth(width), 1.41 * 150.0 + 1.0);
}

// The walk goes from the last record to the first and adds a line only once it has a width.
TEST_F(AttributesWidthsTest, ZeroWidthColumnsAddALineOnlyAfterAWiderOne) {
    // Widths 0, 30 and 0: walking from column 3, its 0 adds no line, column 2 brings 30, and
    // column 1 adds a line of 1 but no width, so the total is 31 rather than 32.
    AddColumns({{1, "a", kTrue, 0.0, 0.0}, {2, "b", kTrue, 30.0, 0.0}, {3, "c", kTrue, 0.0, 0.0}});
    PMReal width = -1.0;
    EXPECT_EQ(mAttributes.GetTotalWidth(width), 31.0);
}

// The flags of one case and the widths it should show: a scalable column in either enlarged mode
// shows 1.41 times its stored widths, 100 as 141.0 and 20 as 28.2.
struct ScaleCase {
    const char* name;
    uint16 enlargedRows;
    uint16 enlargedTitles;
    uint16 scalable;
    PMReal shownWidth;    // of a stored 100.0
    PMReal shownMinWidth; // of a stored 20.0
};

class EnlargedScaleTest : public AttributesFixture, public testing::WithParamInterface<ScaleCase> {};

// Only scalable columns grow, and their widths and minimum widths grow alike, so that a width set as it is
// shown stores what it showed.
TEST_P(EnlargedScaleTest, ScalesTheWidthsOfScalableColumnsOnly) {
    const ScaleCase& scale = GetParam();
    AddColumns({{1, "a", kTrue, 100.0, 20.0}});
    mAttributes.SetColumnScalable(1, scale.scalable);
    mAttributes.SetEnlargedRows(scale.enlargedRows);
    mAttributes.SetEnlargedTitles(scale.enlargedTitles);

    EXPECT_DOUBLE_EQ(Width(1, 1), scale.shownWidth);
    EXPECT_EQ(Width(1, 0), 100.0);
    PMReal minWidth = 0.0;
    EXPECT_DOUBLE_EQ(mAttributes.GetColumnMinWidth(minWidth, 1, 1), scale.shownMinWidth);
    EXPECT_EQ(mAttributes.GetColumnMinWidth(minWidth, 1, 0), 20.0);

    // What is shown, set as shown, is no change; round trips never shrink a column.
    EXPECT_EQ(mAttributes.SetColumnWidth(1, scale.shownWidth, 1), kFalse);
    // Reading the shown width and setting it again reports no change, so no rounding in the
    // conversion can shrink the stored 100.0.
    EXPECT_EQ(mAttributes.SetColumnWidth(1, Width(1, 1), 1), kFalse);
    EXPECT_EQ(Width(1, 0), 100.0);
    // Setting the shown minimum, 28.2 when enlarged, divides back to the stored 20.0; that is a
    // change the minimum of 20.0 allows without an alert.
    EXPECT_EQ(mAttributes.SetColumnWidth(1, scale.shownMinWidth, 1), kTrue);
    EXPECT_DOUBLE_EQ(Width(1, 0), 20.0);
    EXPECT_TRUE(AlertTexts().empty());
}

// The lambda names each instance after its case, so a failure reads as, for example,
// Cases/EnlargedScaleTest.ScalesTheWidthsOfScalableColumnsOnly/EnlargedRows.
INSTANTIATE_TEST_SUITE_P(Cases, EnlargedScaleTest,
                         testing::Values(ScaleCase{"Normal", 0, 0, 1, 100.0, 20.0},
                                         ScaleCase{"EnlargedRows", 1, 0, 1, 141.0, 28.2},
                                         ScaleCase{"EnlargedTitles", 0, 1, 1, 141.0, 28.2},
                                         ScaleCase{"EnlargedBoth", 1, 1, 1, 141.0, 28.2},
                                         ScaleCase{"EnlargedNotScalable", 1, 1, 0, 100.0, 20.0}),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

// Enlarged titles show the 20.0 title height as 22.0 and leave the 16.0 row height alone; enlarged
// rows show the row height as 18.0 and leave the title. In both modes the column rect at scale 1
// is PMRect(0, 1, 0, 1), while scale 0 gives kEmptyRect.
TEST_F(AttributesWidthsTest, TheEnlargedModesRaiseTheHeightsAndLowerTheTitleIcon) {
    mAttributes.SetTitleHeight(20.0, 0);
    mAttributes.SetRowHeight(16.0, 0);
    AddColumns({{1, "a"}});
    PMReal height = 0.0;
    PMRect rect(1, 1, 1, 1);

    mAttributes.SetEnlargedTitles(kTrue);
    EXPECT_EQ(mAttributes.GetTitleHeight(height, 1), 22.0);
    EXPECT_EQ(mAttributes.GetTitleHeight(height, 0), 20.0);
    EXPECT_EQ(mAttributes.GetRowHeight(height, 1), 16.0);
    EXPECT_EQ(mAttributes.GetColumnRect(rect, 1, 1), PMRect(0, 1, 0, 1));
    EXPECT_EQ(mAttributes.GetColumnRect(rect, 1, 0), kEmptyRect);

    mAttributes.SetEnlargedTitles(kFalse);
    mAttributes.SetEnlargedRows(kTrue);
    EXPECT_EQ(mAttributes.GetTitleHeight(height, 1), 20.0);
    EXPECT_EQ(mAttributes.GetRowHeight(height, 1), 18.0);
    EXPECT_EQ(mAttributes.GetColumnRect(rect, 1, 1), PMRect(0, 1, 0, 1));
}

// With enlarged titles, a height set at scale 1 has the enlargement taken off before it is stored.
// 22.0 is the 20.0 already stored, so nothing is marked dirty, while 25.0 stores 23.0 with one
// PreDirty.
TEST_F(AttributesWidthsTest, AHeightSetAsShownIsStoredInTheNormalScale) {
    mAttributes.SetTitleHeight(20.0, 0);
    mAttributes.SetEnlargedTitles(kTrue);
    const int preDirties = PreDirties();
    mAttributes.SetTitleHeight(22.0, 1);
    EXPECT_EQ(PreDirties(), preDirties);
    mAttributes.SetTitleHeight(25.0, 1);
    EXPECT_EQ(PreDirties(), preDirties + 1);
    PMReal height = 0.0;
    EXPECT_EQ(mAttributes.GetTitleHeight(height, 0), 23.0);
}

// A minimum and a width to set at scale 0, together with what SetColumnWidth should return, the
// width stored afterwards and whether a bug alert is expected.
struct MinimumCase {
    const char* name;
    PMReal minWidth;
    PMReal width;
    uint16 changed;
    PMReal stored;
    bool alert;
};

class MinimumWidthTest : public AttributesFixture, public testing::WithParamInterface<MinimumCase> {};

TEST_P(MinimumWidthTest, HoldsTheWidthAtTheMinimum) {
    const MinimumCase& minimum = GetParam();
    AddColumns({{1, "a", kTrue, 100.0, minimum.minWidth}});
    // A width a hair below the minimum is held at it: 19.995 against 20.0 stores 20.0, and -0.005
    // against no minimum stores 0.0. 19.98 and -5.0 are refused with a bug alert, and the old
    // 100.0 stays.
    EXPECT_EQ(mAttributes.SetColumnWidth(1, minimum.width, 0), minimum.changed);
    EXPECT_DOUBLE_EQ(Width(1, 0), minimum.stored);
    EXPECT_EQ(TakeAlerts(),
              minimum.alert ? std::vector<std::string>{BugText(kAttributesTag, 1544, "newWidth >= minWidth")}
                            : std::vector<std::string>{});
    // IsChanged follows the return value, so a refused width leaves the attributes unchanged.
    EXPECT_EQ(mAttributes.IsChanged(), minimum.changed);
}

// A minimum of 0 is no minimum: the column may narrow to nothing, never below.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumWidthTest,
    testing::Values(MinimumCase{"AboveTheMinimum", 20.0, 30.0, kTrue, 30.0, false},
                    MinimumCase{"JustBelowTheMinimum", 20.0, 19.995, kTrue, 20.0, false},
                    MinimumCase{"BelowTheMinimum", 20.0, 19.98, kFalse, 100.0, true},
                    MinimumCase{"NoMinimum", 0.0, 0.0, kTrue, 0.0, false},
                    MinimumCase{"NoMinimumJustBelowNothing", 0.0, -0.005, kTrue, 0.0, false},
                    MinimumCase{"NoMinimumBelowNothing", 0.0, -5.0, kFalse, 100.0, true}),
    [](const testing::TestParamInfo<MinimumCase>& info) { return info.param.name; });

// The read turns each answer into a string, so calls with different return types share one
// parameter type and one check.
struct MissingColumnCase {
    const char* name;
    std::function<std::string(ISCListBoxAttributes&)> read;
    std::string answer;
};

class MissingColumnTest : public AttributesFixture, public testing::WithParamInterface<MissingColumnCase> {};

// Column 9 was never added; every read and setter must still answer without a bug alert.
TEST_P(MissingColumnTest, GivesTheNeutralAnswer) {
    AddColumns({{1, "a"}});
    EXPECT_EQ(GetParam().read(mAttributes), GetParam().answer);
    EXPECT_TRUE(AlertTexts().empty());
}

// Both the answer and the expected value go through std::to_string, so they compare as equal
// strings whatever digits it prints.
std::string Text(PMReal iValue) {
    return std::to_string(iValue);
}

// For the unknown column the expected answers are: alignment 5, minimum width 10.0, width 0.0, an
// empty rect, an empty icon ID, the kNullString object itself as title, position and priority 0,
// scalable, titled and ascending all true, and both setters 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingColumnTest,
    testing::Values(
        MissingColumnCase{"Alignment",
                          [](ISCListBoxAttributes& a) { return std::to_string(a.GetColumnAlignment(9)); },
                          "5"},
        MissingColumnCase{"MinWidth",
                          [](ISCListBoxAttributes& a) {
                              PMReal width = -1.0;
                              return Text(a.GetColumnMinWidth(width, 9, 1));
                          },
                          Text(10.0)},
        MissingColumnCase{"Width",
                          [](ISCListBoxAttributes& a) {
                              PMReal width = -1.0;
                              return Text(a.GetColumnWidth(width, 9, 1));
                          },
                          Text(0.0)},
        MissingColumnCase{"Rect",
                          [](ISCListBoxAttributes& a) {
                              PMRect rect(1, 2, 3, 4);
                              return std::to_string(a.GetColumnRect(rect, 9, 1) == kEmptyRect);
                          },
                          "1"},
        MissingColumnCase{
            "Icon",
            [](ISCListBoxAttributes& a) { return std::to_string(a.GetColumnIcon(9) == SCListBoxIconID{}); },
            "1"},
        MissingColumnCase{
            "Title",
            [](ISCListBoxAttributes& a) { return std::to_string(&a.GetColumnTitle(9) == &kNullString); },
            "1"},
        MissingColumnCase{
            "Position", [](ISCListBoxAttributes& a) { return std::to_string(a.GetColumnPosition(9)); }, "0"},
        MissingColumnCase{"Scalable",
                          [](ISCListBoxAttributes& a) { return std::to_string(a.IsColumnScalable(9)); }, "1"},
        MissingColumnCase{"HasTitle",
                          [](ISCListBoxAttributes& a) { return std::to_string(a.HasColumnTitle(9)); }, "1"},
        MissingColumnCase{"Ascending",
                          [](ISCListBoxAttributes& a) { return std::to_string(a.IsColumnSortAscending(9)); },
                          "1"},
        MissingColumnCase{"Priority",
                          [](ISCListBoxAttributes& a) { return std::to_string(a.GetColumnSortPriority(9)); },
                          "0"},
        MissingColumnCase{
            "SetWidth", [](ISCListBoxAttributes& a) { return std::to_string(a.SetColumnWidth(9, 50.0, 0)); },
            "0"},
        MissingColumnCase{
            "SetTitle",
            [](ISCListBoxAttributes& a) { return std::to_string(a.SetColumnTitle(9, PMString("t"))); }, "0"}),
    [](const testing::TestParamInfo<MissingColumnCase>& info) { return info.param.name; });

// Column 5's title is a resource key that the loaded strings translate to aardvark, so it sorts
// first by its translation.
TEST_F(AttributesWidthsTest, HiddenColumnsAreListedByTheirTranslatedTitlesCaseIgnored) {
    TheHost().LoadResources(host::ResourceSet::FromJson(R"({"strings": {"0x81C20Zed": "aardvark"}})"));
    AddColumns({{1, "beta", kFalse}, {2, "Alpha", kFalse}, {3, "shown"}, {4, "gamma", kFalse}});
    // The vector starts with 77, which must not survive: the listing replaces its contents.
    std::vector<uint64> columnIDs{77};
    // With kFalse, only the columns added with kFalse are listed, by title with case ignored:
    // Alpha, beta, gamma.
    mAttributes.GetHiddenColumnIDs(kFalse, &columnIDs);
    EXPECT_THAT(columnIDs, ElementsAre(2u, 1u, 4u));

    AddColumns({{5, "0x81C20Zed"}, {6, "ALPHA", kFalse}});
    // With kTrue, the columns added without kFalse, 3 and 5, are listed as well.
    mAttributes.GetHiddenColumnIDs(kTrue, &columnIDs);
    // Among equal titles the later record first.
    EXPECT_THAT(columnIDs, ElementsAre(5u, 6u, 2u, 1u, 4u, 3u));
    // The stored title stays the key.
    EXPECT_EQ(mAttributes.GetColumnTitle(5).GetUTF8String(), "0x81C20Zed");
}

// Each listing given a null place raises its own bug alert, in call order.
TEST_F(AttributesWidthsTest, ListingsNeedAPlaceForTheirAnswer) {
    mAttributes.GetHiddenColumnIDs(kTrue, nullptr);
    mAttributes.GetSortSpecs(nullptr);
    mAttributes.GetVisibleColumnIDs(nullptr);
    EXPECT_EQ(TakeAlerts(), (std::vector<std::string>{BugText(kAttributesTag, 620, "oColumnIDs != NULL"),
                                                      BugText(kAttributesTag, 672, "oSortSpecs != NULL"),
                                                      BugText(kAttributesTag, 744, "oColumnIDs != NULL")}));
}

// ReservedA answers kFalse, and both calls raise a bug alert that carries no condition text.
TEST_F(AttributesWidthsTest, TheReservedOperationsAreBugs) {
    EXPECT_EQ(mAttributes.ReservedA(), kFalse);
    mAttributes.ReservedB();
    EXPECT_EQ(TakeAlerts(),
              (std::vector<std::string>{BugText(kAttributesTag, 1615), BugText(kAttributesTag, 1745)}));
}

} // namespace
