/*
 * Checks the column operations of the list box attributes: the defaults, adding with its argument
 * checks, and removing, hiding and showing columns. It also checks setting sort keys in each mode.
 * Every test starts from fresh attributes and builds columns through the fixture's helpers. It
 * reads back positions, where 0 is hidden and 1 upward is the visible order, and sort priorities,
 * where 0 is no key and 1 is the first key. Parameterized suites name each case, and IsChanged is
 * checked after each kind of layout operation.
 */
#include "tests/listbox/layout/AttributesFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

using AttributesColumnsTest = AttributesFixture;

// Pins the state of attributes that have no columns yet; both heights are asked with the second
// argument 1 and answer 0.0.
TEST_F(AttributesColumnsTest, ANewListBoxHasTheDefaultOptionsAndNoColumns) {
    PMReal value = -1.0;
    EXPECT_EQ(mAttributes.GetTitleHeight(value, 1), 0.0);
    EXPECT_EQ(mAttributes.GetRowHeight(value, 1), 0.0);
    EXPECT_EQ(mAttributes.GetMaxSelectionCount(), -4);
    EXPECT_EQ(mAttributes.IsSelectionEnabled(), kTrue);
    EXPECT_EQ(mAttributes.GetTitleStyle(), 1u);
    EXPECT_EQ(mAttributes.IsMultipleSelection(), kFalse);
    EXPECT_EQ(mAttributes.CountColumns(), 0);
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

// The first ID goes beyond 32 bits, so its lookups show the full 64-bit ID is kept. The second
// column is hidden, has an empty title, and has a width equal to its minimum, which the width
// check accepts.
TEST_F(AttributesColumnsTest, AColumnIsAddedWithTheValuesGiven) {
    ASSERT_EQ(mAttributes.AddColumn(0x100000007, PMString("0x81C20Title"), kTrue, 80.0, 30.0, kAlignRight),
              kTrue);
    ASSERT_EQ(mAttributes.AddColumn(9, PMString(), kFalse, 40.0, 40.0, kAlignCenter), kTrue);

    EXPECT_EQ(mAttributes.CountColumns(), 2);
    EXPECT_EQ(mAttributes.GetColumnTitle(0x100000007).GetUTF8String(), "0x81C20Title");
    EXPECT_EQ(mAttributes.HasColumnTitle(0x100000007), kTrue);
    EXPECT_EQ(mAttributes.HasColumnTitle(9), kFalse);
    EXPECT_EQ(mAttributes.GetColumnAlignment(0x100000007), kAlignRight);
    // The visible column takes position 1 and the hidden one position 0.
    EXPECT_EQ(Positions({0x100000007, 9}), (std::vector<int32>{1, 0}));
    PMReal width = 0.0;
    EXPECT_EQ(mAttributes.GetColumnMinWidth(width, 0x100000007, 0), 30.0);
    EXPECT_EQ(Width(0x100000007, 0), 80.0);
    // A column added without these settings is scalable and ascending, holds no sort key and has
    // an empty icon ID.
    EXPECT_EQ(mAttributes.IsColumnScalable(9), kTrue);
    EXPECT_EQ(mAttributes.IsColumnSortAscending(9), kTrue);
    EXPECT_EQ(mAttributes.GetColumnSortPriority(9), 0);
    EXPECT_EQ(mAttributes.GetColumnIcon(9), SCListBoxIconID{});
    // Adding is no change of the visible layout.
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

// One refused AddColumn call and the alert text it must raise.
struct RefusedColumnCase {
    const char* name;
    uint64 columnID;
    PMReal width;
    PMReal minWidth;
    uint16 alignment;
    // Empty: refused without an alert.
    std::string alert;
};

// Builds the alert text the host records. It is the bug code from the "*LBA" file tag and the
// given source line, followed by the text of the failed condition.
std::string ArgumentCheckAlert(SourceLine iLine, const std::string& iCheck) {
    return BugCode(MakeFileTag("*LBA"), iLine) + " Argument check failed: '" + iCheck + "'";
}

const std::string kAlignmentCheck =
    "iHeaderAlignment == kAlignCenter || iHeaderAlignment == kAlignLeft || iHeaderAlignment == kAlignRight";

class RefusedColumnTest : public AttributesFixture, public testing::WithParamInterface<RefusedColumnCase> {};

// Column 1 exists first, so a repeated ID can be tried and an intact column can be checked
// afterwards. Alerts are cleared so that only the refused call's alerts are compared.
TEST_P(RefusedColumnTest, AddsNothing) {
    AddColumns({{1, "first", kTrue, 50.0, 20.0}});
    const RefusedColumnCase& refused = GetParam();
    host::AlertRecorder::Clear();
    EXPECT_EQ(mAttributes.AddColumn(refused.columnID, PMString("other"), kTrue, refused.width,
                                    refused.minWidth, refused.alignment),
              kFalse);
    EXPECT_EQ(AlertTexts(),
              refused.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{refused.alert});
    EXPECT_EQ(mAttributes.CountColumns(), 1);
    EXPECT_EQ(mAttributes.GetColumnTitle(1).GetUTF8String(), "first");
    EXPECT_EQ(Width(1, 0), 50.0);
}

// A repeated ID is refused silently, while the other cases raise an argument check alert. The
// width 2e-8 below the minimum is refused here but 5e-9 below is accepted further down, so the
// tolerance lies between the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedColumnTest,
    testing::Values(
        RefusedColumnCase{"ExistingID", 1, 90.0, 10.0, kAlignLeft, ""},
        RefusedColumnCase{"InvalidID", kInvalidColumnID, 90.0, 10.0, kAlignLeft,
                          ArgumentCheckAlert(410, "iColumnID != kInvalidColumnID")},
        RefusedColumnCase{"WidthBelowMinimum", 2, 10.0 - 2e-8, 10.0, kAlignLeft,
                          ArgumentCheckAlert(415, "iWidth >= iMinWidth")},
        RefusedColumnCase{"AlignmentFour", 2, 90.0, 10.0, 4, ArgumentCheckAlert(420, kAlignmentCheck)},
        RefusedColumnCase{"AlignmentEight", 2, 90.0, 10.0, 8, ArgumentCheckAlert(420, kAlignmentCheck)}),
    [](const testing::TestParamInfo<RefusedColumnCase>& info) { return info.param.name; });

TEST_F(AttributesColumnsTest, AWidthWithinTheToleranceOfTheMinimumIsAccepted) {
    EXPECT_EQ(mAttributes.AddColumn(1, PMString("a"), kTrue, 10.0 - 5e-9, 10.0, kAlignLeft), kTrue);
}

// Positions start at 1, 2, 3 and 0. Removing the visible column 2 moves column 3 from 3 to 2, and
// the hidden column stays at 0. The flags start at 7 so the test can see that each one is written.
TEST_F(AttributesColumnsTest, PositionsCloseUpWhenAVisibleColumnIsRemoved) {
    AddColumns({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d", kFalse}});
    EXPECT_EQ(Positions({1, 2, 3, 4}), (std::vector<int32>{1, 2, 3, 0}));

    uint16 removed = 7, wasVisible = 7, wasSortKey = 7;
    mAttributes.RemoveColumn(2, &removed, &wasVisible, &wasSortKey);
    EXPECT_EQ(removed, kTrue);
    EXPECT_EQ(wasVisible, kTrue);
    EXPECT_EQ(wasSortKey, kFalse);
    EXPECT_EQ(Positions({1, 3, 4}), (std::vector<int32>{1, 2, 0}));
    EXPECT_EQ(mAttributes.HasColumn(2), kFalse);
    EXPECT_EQ(mAttributes.CountColumns(), 3);
}

// Columns 1 to 3 hold keys 1 to 3, and removing column 1 moves keys 2 and 3 up to 1 and 2. Null is
// passed for the flags the caller does not want.
TEST_F(AttributesColumnsTest, RemovingAKeyColumnMovesTheKeysBehindItUp) {
    AddKeyedColumns(3, 3);
    uint16 wasSortKey = kFalse;
    mAttributes.RemoveColumn(1, nullptr, nullptr, &wasSortKey);
    EXPECT_EQ(wasSortKey, kTrue);
    EXPECT_EQ(Priorities({2, 3}), (std::vector<int16>{1, 2}));
}

// A missing ID writes kFalse to all three flags, so the sum of the three presets of 7 drops to 0.
TEST_F(AttributesColumnsTest, RemovingAMissingColumnClearsTheFlagsAndChangesNothing) {
    AddColumns({{1, "a"}});
    uint16 removed = 7, wasVisible = 7, wasSortKey = 7;
    mAttributes.RemoveColumn(5, &removed, &wasVisible, &wasSortKey);
    EXPECT_EQ(removed + wasVisible + wasSortKey, 0);
    EXPECT_EQ(mAttributes.CountColumns(), 1);
}

// Hiding renumbers behind the column's old position and old key: the columns before it and the first keys
// keep their places.
TEST_F(AttributesColumnsTest, HidingAColumnClosesTheGapsBehindItsOldPlaceAndKey) {
    // Column 2 had position 2 and key 2. Column 3 drops from 3 to 2 in both, and column 1 keeps 1
    // in both.
    AddKeyedColumns(3, 3);
    uint16 wasVisible = kFalse, wasSortKey = kFalse;
    mAttributes.HideColumn(2, &wasVisible, &wasSortKey);
    EXPECT_EQ(wasVisible, kTrue);
    EXPECT_EQ(wasSortKey, kTrue);
    EXPECT_EQ(Positions({1, 2, 3}), (std::vector<int32>{1, 0, 2}));
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{1, 0, 2}));
    EXPECT_THAT(VisibleColumnIDs(), ElementsAre(1u, 3u));
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);
}

// Keys 1 and 2 sit on columns 1 and 2. Hiding column 1 moves column 2 to position 1 and key 1, and
// column 3 goes from position 3 to 2 and still has no key.
TEST_F(AttributesColumnsTest, HidingTheFirstColumnKeepsTheOthersInOrder) {
    AddKeyedColumns(3, 2);
    mAttributes.HideColumn(1, nullptr, nullptr);
    EXPECT_EQ(Positions({1, 2, 3}), (std::vector<int32>{0, 1, 2}));
    EXPECT_EQ(Priorities({1, 2, 3}), (std::vector<int16>{0, 1, 0}));
}

// Neither call records a PreDirty or marks the attributes changed, so an operation that does
// nothing leaves the stored data untouched.
TEST_F(AttributesColumnsTest, HidingAHiddenOrMissingColumnChangesNothing) {
    AddColumns({{1, "a"}, {2, "b", kFalse}});
    const int preDirties = PreDirties();
    uint16 wasVisible = 7, wasSortKey = 7;
    mAttributes.HideColumn(2, &wasVisible, &wasSortKey);
    EXPECT_EQ(wasVisible + wasSortKey, 0);
    mAttributes.HideColumn(9, nullptr, nullptr);
    EXPECT_EQ(PreDirties(), preDirties);
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

struct ShowCase {
    const char* name;
    uint64 beforeColumnID;
    std::vector<int32> positions; // of the columns 1 to 5
};

class ShowColumnTest : public AttributesFixture, public testing::WithParamInterface<ShowCase> {};

// Column 4 is shown before the given column while column 5 stays hidden. Shown before column 2, it
// takes position 2 and columns 2 and 3 move to 3 and 4. Before a missing or hidden column it goes
// to the end, at position 4.
TEST_P(ShowColumnTest, PutsTheColumnInPlace) {
    AddColumns({{1, "a"}, {2, "b"}, {3, "c"}, {4, "hidden", kFalse}, {5, "other hidden", kFalse}});
    EXPECT_EQ(mAttributes.ShowColumn(4, GetParam().beforeColumnID), kTrue);
    EXPECT_EQ(Positions({1, 2, 3, 4, 5}), GetParam().positions);
    EXPECT_EQ(mAttributes.IsChanged(), kTrue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowColumnTest,
                         testing::Values(ShowCase{"BeforeTheSecond", 2, {1, 3, 4, 2, 0}},
                                         ShowCase{"BeforeTheFirst", 1, {2, 3, 4, 1, 0}},
                                         ShowCase{"BeforeAMissingColumn", 99, {1, 2, 3, 4, 0}},
                                         ShowCase{"BeforeAHiddenColumn", 5, {1, 2, 3, 4, 0}}),
                         [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

// kInvalidColumnID is given as the column to show in front of; both calls answer kFalse and leave
// the changed flag clear.
TEST_F(AttributesColumnsTest, ShowingAVisibleOrMissingColumnAnswersFalse) {
    AddColumns({{1, "a"}});
    EXPECT_EQ(mAttributes.ShowColumn(1, kInvalidColumnID), kFalse);
    EXPECT_EQ(mAttributes.ShowColumn(2, kInvalidColumnID), kFalse);
    EXPECT_EQ(mAttributes.IsChanged(), kFalse);
}

// Hiding column 1 drops its key 1 and makes column 2's key 1. Showing column 1 again before column
// 2 restores its place but not its key.
TEST_F(AttributesColumnsTest, AShownColumnGetsNoKeyBack) {
    AddKeyedColumns(2, 2);
    mAttributes.HideColumn(1, nullptr, nullptr);
    mAttributes.ShowColumn(1, 2);
    EXPECT_EQ(Priorities({1, 2}), (std::vector<int16>{0, 1}));
    EXPECT_THAT(VisibleColumnIDs(), ElementsAre(1u, 2u));
}

// A hidden column keeps the key the client gives it: a new last key goes behind it, and none comes while five
// columns, hidden ones included, hold keys.
TEST_F(AttributesColumnsTest, ALastKeyGoesBehindTheKeyOfAHiddenColumn) {
    // Keys sit on columns 1 and 2. Mode 0 makes the hidden column 3 the first key, moving 1 and 2
    // to keys 2 and 3. Mode 1 then appends keys 4 and 5, and a sixth is refused because five keys
    // are held.
    AddKeyedColumns(6, 2);
    mAttributes.HideColumn(3, nullptr, nullptr);
    ASSERT_EQ(mAttributes.SetSortColumn(3, 0), kTrue);
    EXPECT_EQ(mAttributes.SetSortColumn(4, 1), kTrue);
    EXPECT_EQ(mAttributes.SetSortColumn(5, 1), kTrue);
    EXPECT_EQ(mAttributes.SetSortColumn(6, 1), kFalse);
    EXPECT_EQ(Priorities({1, 2, 3, 4, 5, 6}), (std::vector<int16>{2, 3, 1, 4, 5, 0}));
}

// One SetSortColumn call: its mode, the answer expected and the priorities that must follow.
struct SortColumnCase {
    const char* name;
    int columns;
    int keys;
    uint64 columnID;
    uint32 mode;
    uint16 changed;
    std::vector<int16> priorities; // of the columns 1 to n
};

class SetSortColumnTest : public AttributesFixture, public testing::WithParamInterface<SortColumnCase> {};

// Builds the columns with keys on the first ones, then asks for the priorities of the IDs 1 to n.
TEST_P(SetSortColumnTest, PlacesTheKey) {
    const SortColumnCase& sort = GetParam();
    AddKeyedColumns(sort.columns, sort.keys);
    std::vector<uint64> columnIDs;
    for (int index = 1; index <= sort.columns; ++index)
        columnIDs.push_back(static_cast<uint64>(index));
    EXPECT_EQ(mAttributes.SetSortColumn(sort.columnID, sort.mode), sort.changed);
    EXPECT_EQ(Priorities(columnIDs), sort.priorities);
}

// Mode 1 appends a last key, unless five keys are held or the column already has one. Mode 2
// leaves the column as the only key. Mode 0 makes the column the first key, and on a new column
// with five keys held the fifth is dropped. An unknown mode, a missing column or a column that
// already has the requested key answers kFalse and leaves the keys as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetSortColumnTest,
    testing::Values(SortColumnCase{"LastKeyOnASixthColumn", 6, 5, 6, 1, kFalse, {1, 2, 3, 4, 5, 0}},
                    SortColumnCase{"LastKey", 3, 1, 3, 1, kTrue, {1, 0, 2}},
                    SortColumnCase{"LastKeyOnAKeyColumn", 3, 2, 1, 1, kFalse, {1, 2, 0}},
                    SortColumnCase{"OnlyKey", 4, 3, 3, 2, kTrue, {0, 0, 1, 0}},
                    SortColumnCase{"OnlyKeyThatIsIt", 2, 1, 1, 2, kFalse, {1, 0}},
                    SortColumnCase{
                        "FirstKeyOfANewColumnDropsTheFifth", 6, 5, 6, 0, kTrue, {2, 3, 4, 5, 0, 1}},
                    SortColumnCase{"FirstKeyOfTheFirstKey", 3, 3, 1, 0, kFalse, {1, 2, 3}},
                    // Only the keys before the column's old key move back: none is dropped.
                    SortColumnCase{"FirstKeyOfTheThird", 5, 5, 3, 0, kTrue, {2, 3, 1, 4, 5}},
                    SortColumnCase{"FirstKeyOfTheFifth", 5, 5, 5, 0, kTrue, {2, 3, 4, 5, 1}},
                    SortColumnCase{"UnknownMode", 2, 1, 2, 3, kFalse, {1, 0}},
                    SortColumnCase{"MissingColumn", 2, 1, 9, 0, kFalse, {1, 0}}),
    [](const testing::TestParamInfo<SortColumnCase>& info) { return info.param.name; });

} // namespace
