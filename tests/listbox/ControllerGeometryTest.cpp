/*
 * Checks the list box controller's row geometry against a fake content and a recording rows view
 * set up by ListBoxFixture. Each test shows rows through ShowRows, then asks for row tops and
 * heights, hit rows and cells, tip texts and clipping. Calls with bad rows, a null content, or a
 * controller lacking attributes or a rows view must raise a bug alert naming the controller's tag,
 * line and failed condition. The alert is checked either through ExpectBugAlerts or by catching
 * the failure and reading the recorded alerts.
 */
#include "tests/listbox/ListBoxFixture.h"

#include <string>
#include <vector>

namespace {

// The list box lies at (10, 20) in the panel, whose local coordinates are window coordinates: a point
// (x, y) of the rows view's content is the window point (x + 10 - scroll x, y + 20 - scroll y).
class ControllerGeometryTest : public ListBoxFixture {
protected:
    // Shows iCount rows whose text is one letter counted from 'a' and whose number is the row
    // index, so row 2 is {"c", 2}.
    void ShowRows(int iCount) {
        std::vector<FakeContent::Value> values;
        for (int row = 0; row < iCount; ++row)
            values.push_back({std::string(1, static_cast<char>('a' + row)), row});
        Show(values);
    }
    // Turns a content point into the window point that the tip and clipping queries take, using
    // the offset above; content (5, 24) scrolled by (0, 19) gives window (15, 25).
    static PMPoint WindowPoint(PMReal iX, PMReal iY, const PMPoint& iScroll = PMPoint(0.0, 0.0)) {
        return PMPoint(iX + 10.0 - iScroll.X(), iY + 20.0 - iScroll.Y());
    }
};

TEST_F(ControllerGeometryTest, RowsStandOneRowHeightLessOneApart) {
    ShowRows(10);
    PMReal top = -1.0;
    // Row tops are multiples of kRowPitch: row 3 at 3 × 19 = 57, and row 10, one past the last of
    // ten rows, at 190, the end of the list.
    EXPECT_EQ(mController->GetRowTop(top, 0), 0.0);
    EXPECT_EQ(mController->GetRowTop(top, 3), 57.0);
    EXPECT_EQ(mController->GetRowTop(top, 10), 190.0);
    PMReal height = 0.0;
    EXPECT_EQ(mController->GetRowHeight(height, 9), kRowPitch);
    // The result is the first row whose bottom lies beyond y: row 2 ends at 57, so 56.9 falls in
    // it while 57.0 already belongs to row 3; past the last row the row count comes back.
    EXPECT_EQ(mController->FindFirstRowEndingBelow(56.9), 2);
    EXPECT_EQ(mController->FindFirstRowEndingBelow(57.0), 3);
    EXPECT_EQ(mController->FindFirstRowEndingBelow(190.0), 10);

    // Enlarged rows are 2.0 taller.
    mAttributes->SetEnlargedRows(1);
    // Each row now takes 21, so row 3 starts at 3 × 21 = 63.
    EXPECT_EQ(mController->GetRowTop(top, 3), 63.0);

    // GetRowTop accepts rows 0 through the row count, so row 11 of 10 fails, and the alert quotes
    // that bound.
    CatchFailure([&] { mController->GetRowTop(top, 11); });
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(
                                kControllerTag, 1631, "0 <= iListBoxRow && iListBoxRow <= mRows.size()")}));
    // GetRowHeight accepts only existing rows, so row 10 already alerts and yields 0.
    ExpectBugAlerts([&] { EXPECT_EQ(mController->GetRowHeight(height, 10), 0.0); },
                    {BugText(kControllerTag, 1592, "iListboxRow >= 0 && iListboxRow < mRows.size()")});
}

// Without variable heights every row has the list box's height, whatever the content would answer.
TEST_F(ControllerGeometryTest, RowsOfTheirOwnHeightsStandAtTheSumsOfTheHeightsAbove) {
    ShowRows(3);
    mContent.rowHeights = {10.0, 30.0, 5.0};
    PMReal top = 0.0;
    // Row 2 stands at 2 × 19 = 38 although the content would answer 10 and 30, and the content is
    // never asked.
    EXPECT_EQ(mController->GetRowTop(top, 2), 38.0);
    EXPECT_EQ(mContent.rowHeightCalls, 0);

    mAttributes->SetVariableRowHeights(1);
    // Tops now sum the content's heights: row 2 at 10 + 30 = 40, the end at 45; y 39 lies in row
    // 1, which spans 10 to 40.
    EXPECT_EQ(mController->GetRowTop(top, 2), 40.0);
    EXPECT_EQ(mController->GetRowTop(top, 3), 45.0);
    EXPECT_EQ(mController->FindFirstRowEndingBelow(39.0), 1);
    PMReal height = 0.0;
    EXPECT_EQ(mController->GetRowHeight(height, 1), 30.0);
    EXPECT_EQ(mContent.rowHeightCalls, 4);

    // New heights count once the client says its rows changed.
    mContent.rowHeights = {1.0, 2.0, 3.0};
    // Heights are kept, so the new answers change nothing until InvalidateView takes them all (1 +
    // 2 + 3 = 6); InvalidateCell on row 2 is enough for its new height, giving 1 + 2 + 4 = 7.
    EXPECT_EQ(mController->GetRowTop(top, 3), 45.0);
    mController->InvalidateView();
    EXPECT_EQ(mController->GetRowTop(top, 3), 6.0);
    mContent.rowHeights = {1.0, 2.0, 4.0};
    mController->InvalidateCell(2, kTextColumn);
    EXPECT_EQ(mController->GetRowTop(top, 3), 7.0);
}

TEST_F(ControllerGeometryTest, AContentRowNeedNotBeShownToHaveAHeight) {
    ShowRows(2);
    mContent.values.push_back({"z", 9});
    PMReal height = 0.0;
    // Content row 2 exists in the content but not among the list's two rows, and still gets the
    // default height.
    EXPECT_EQ(mController->GetContentRowHeight(height, {&mContent, 2}), kRowPitch);
    ExpectBugAlerts(
        [&] {
            mController->GetContentRowHeight(height, {nullptr, 0});
        },
        {BugText(kControllerTag, 1615, "iContentRow.contentP != nullptr")});
    // Both a row past the content's last and a negative row raise the alert and give height 0.
    for (const int32 row : {3, -1})
        ExpectBugAlerts(
            [&] {
                EXPECT_EQ(mController->GetContentRowHeight(height, {&mContent, row}), 0.0);
            },
            {BugText(kControllerTag, 1616, "iContentRow.row < iContentRow.contentP->CountRows()")});
}

TEST_F(ControllerGeometryTest, TheContentsDefaultHeightNeedsAListBoxWithAttributes) {
    ShowRows(1);
    FakeContent content({{"a", 0}});
    PMReal height = 0.0;
    // FakeContent::GetRowHeight answers kRowPitch given the fixture's controller; given a null
    // controller or one made from kControllerOnlyBoss, it fails with the same alert and leaves the
    // height 0.
    EXPECT_EQ(content.GetRowHeight(height, mController.get(), 0), kRowPitch);
    const InterfacePtr<ISCListBoxController> bare(CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    for (ISCListBoxController* controllerP : {static_cast<ISCListBoxController*>(nullptr), bare.get()}) {
        // Clears the alerts of the previous pass so that each pass expects exactly one.
        host::AlertRecorder::Clear();
        CatchFailure([&] { content.GetRowHeight(height, controllerP, 0); });
        EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(MakeFileTag("*LCN"), 111)}));
        EXPECT_EQ(height, 0.0);
    }
}

// One HitTestRow probe: the scroll offset, a point in content coordinates, the content row
// expected and the expected top of the returned row rectangle.
struct RowHitCase {
    PMPoint scroll;
    PMPoint point;
    int32 row;  // content row hit, -1 none
    PMReal top; // of the row rectangle
};

// Rows 19.0 apart; the rows view is 95.0 high. A point on the line between two rows hits neither; a point
// above the view is taken at the visible top, one below it 1.0 above the visible bottom.
TEST_F(ControllerGeometryTest, HitTestsClampThePointIntoTheVisibleRows) {
    ShowRows(10);
    // Traced: scrolled to 50, the view shows 50 to 145, so y 30 is taken at 50, inside row 2 (38
    // to 57), and y 300 at 144, inside row 7 (133 to 152). Unscrolled, y -5 is taken at 0, which
    // is row 0's top edge and hits nothing. Scrolled to 150, y 244 lies below the last row's end
    // at 190.
    const RowHitCase cases[] = {
        {{0, 0}, {5, 19.5}, 1, 19.0},    {{0, 0}, {5, 19.0}, -1, 0.0},
        {{0, 0}, {5, -5.0}, -1, 0.0},    {{0, 0}, {5, 0.5}, 0, 0.0},
        {{0, 0}, {5, 500.0}, 4, 76.0},   {{0, 0}, {5, 95.0 - 1e-9}, 4, 76.0},
        {{0, 50}, {5, 30.0}, 2, 38.0},   {{0, 50}, {5, 57.0}, -1, 0.0},
        {{0, 50}, {5, 300.0}, 7, 133.0}, {{0, 150}, {5, 180.0}, 9, 171.0},
        {{0, 150}, {5, 244.0}, -1, 0.0},
    };
    for (const RowHitCase& each : cases) {
        SCOPED_TRACE("scroll " + std::to_string(each.scroll.Y()) + ", y " + std::to_string(each.point.Y()));
        ScrollTo(each.scroll.X(), each.scroll.Y());
        // Starts from a row that no case expects, so a miss must overwrite it with {nullptr, -1}.
        SCListBoxContentRow row{&mContent, 99};
        PMRect rowRect;
        const bool hit = mController->HitTestRow(each.point, &row, &rowRect, nullptr);
        EXPECT_EQ(hit, each.row >= 0);
        EXPECT_EQ(row, (each.row >= 0 ? SCListBoxContentRow{&mContent, each.row}
                                      : SCListBoxContentRow{nullptr, -1}));
        if (hit) {
            // The row rectangle spans the 200-wide view from the scroll x and is one kRowPitch
            // high.
            EXPECT_EQ(rowRect,
                      PMRect(each.scroll.X(), each.top, each.scroll.X() + 200.0, each.top + kRowPitch));
        }
    }
}

// Cells are laid from x 0.0 on, each one unit narrower than its column, two units apart; a point between two
// cells or beside all of them gives the last visible column's cell.
TEST_F(ControllerGeometryTest, TheCellUnderThePointIsFoundInTheHitRow) {
    ShowRows(3);
    ScrollTo(30.0, 0.0);
    struct CellCase {
        PMReal x;
        PMRect cell;
    };
    // Cells lie at 0–59, 61–100 and 102–151 in content x, not shifted by the scroll of 30. x 59.5
    // falls in the gap after the first cell and 220 beyond the last, both giving the third cell; y
    // 20 lies in row 1, 19 to 38.
    const CellCase cases[] = {{30.0, {0, 19, 59, 38}},     {58.9, {0, 19, 59, 38}},
                              {59.5, {102, 19, 151, 38}},  {65.0, {61, 19, 100, 38}},
                              {150.9, {102, 19, 151, 38}}, {220.0, {102, 19, 151, 38}}};
    for (const CellCase& each : cases) {
        SCOPED_TRACE("x " + std::to_string(each.x));
        SCListBoxContentRow row;
        PMRect rowRect;
        PMRect cell;
        ASSERT_TRUE(mController->HitTestRow(PMPoint(each.x, 20.0), &row, &rowRect, &cell));
        EXPECT_EQ(cell, each.cell);
    }
}

TEST_F(ControllerGeometryTest, AnEmptyListHitsNoRow) {
    // Starts at content row 3 so that the reset to {nullptr, -1} can be seen.
    SCListBoxContentRow row{&mContent, 3};
    EXPECT_FALSE(mController->HitTestRow(PMPoint(5.0, 5.0), &row, nullptr, nullptr));
    EXPECT_EQ(row, (SCListBoxContentRow{nullptr, -1}));
    ExpectBugAlerts([&] { mController->HitTestRow(PMPoint(5.0, 5.0), nullptr, nullptr, nullptr); },
                    {BugText(kControllerTag, 3050, "oRow != nullptr")});
}

// The text comes from the content of the row hit, for the visible column under the point (the rightmost one
// for a point beside them all).
TEST_F(ControllerGeometryTest, TipTextsAreTheHitCellsText) {
    ShowRows(10);
    // Scrolled one row down, content y 24 lies in row 1 ("b") and y 40 in row 2 ("c").
    const PMPoint scroll(0.0, 19.0);
    ScrollTo(scroll.X(), scroll.Y());
    PMString text;
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(5.0, 24.0, scroll)).GetUTF8String(), "b:0");
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(60.5, 24.0, scroll)).GetUTF8String(), "b:0");
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(61.0, 40.0, scroll)).GetUTF8String(), "c:1");
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(190.0, 40.0, scroll)).GetUTF8String(), "c:2");
    EXPECT_FALSE(text.IsTranslatable());

    // With clippedColumns holding 1, a point in the second cell (x 70) reports clipped text and
    // one in the first (x 30) does not.
    mContent.clippedColumns = {1};
    EXPECT_TRUE(mController->IsCellTextClipped(WindowPoint(70.0, 40.0, scroll)));
    EXPECT_FALSE(mController->IsCellTextClipped(WindowPoint(30.0, 40.0, scroll)));

    // With all three columns hidden, the same points give an empty tip and no clipping.
    for (const uint64 column : {kTextColumn, kNumberColumn, kOtherColumn})
        mAttributes->HideColumn(column, nullptr, nullptr);
    EXPECT_TRUE(mController->GetTipText(text, WindowPoint(5.0, 24.0, scroll)).IsEmpty());
    EXPECT_FALSE(mController->IsCellTextClipped(WindowPoint(70.0, 40.0, scroll)));
}

TEST_F(ControllerGeometryTest, WithoutARowHitThereIsNoTipAndNoBugAlert) {
    // The list is empty before ShowRows, and later the point is on a row boundary; each time "old"
    // must be replaced by an empty text, with no alert and the global error code left at kSuccess.
    PMString text("old");
    host::AlertRecorder::Clear();
    EXPECT_TRUE(mController->GetTipText(text, WindowPoint(5.0, 5.0)).IsEmpty());
    EXPECT_FALSE(mController->IsCellTextClipped(WindowPoint(5.0, 5.0)));
    ShowRows(3);
    // On the line between rows 0 and 1.
    EXPECT_TRUE(mController->GetTipText(text, WindowPoint(5.0, 19.0)).IsEmpty());
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// A row of a child content shows the child's cells: the child answers, with its own row number.
TEST_F(ControllerGeometryTest, TheTipOfAChildRowIsTheChildContentsText) {
    constexpr uint64 kChildKey = kTextColumn;
    FakeContent child({{"x", 0}, {"y", 1}});
    // The child hangs under content row 0 with key kChildKey; SetContent with that key makes the
    // list show a, x, y, b, four rows in all.
    mContent.childKeys = {kChildKey};
    mContent.values = {{"a", 0}, {"b", 1}};
    mContent.SetChild(0, kChildKey, &child);
    mController->SetContent(&mContent, kChildKey);
    ASSERT_EQ(mController->CountRows(), 4);
    PMString text;
    // List rows 1 and 2 are the child's rows, so their texts come from the child's own values;
    // list row 3 is the parent's "b".
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(5.0, 24.0)).GetUTF8String(), "x:0");
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(5.0, 43.0)).GetUTF8String(), "y:0");
    EXPECT_EQ(mController->GetTipText(text, WindowPoint(5.0, 62.0)).GetUTF8String(), "b:0");
    // Clipping is likewise asked of the child for its rows; the parent, with no clipped columns,
    // answers for row 3.
    child.clippedColumns = {0};
    EXPECT_TRUE(mController->IsCellTextClipped(WindowPoint(5.0, 24.0)));
    EXPECT_FALSE(mController->IsCellTextClipped(WindowPoint(5.0, 62.0)));
    // Detaches the content before the local child goes out of scope.
    mController->SetContent(nullptr, 0);
}

TEST_F(ControllerGeometryTest, TheGeometryNeedsTheAttributesAndTheRowsView) {
    // Each query on a controller made from kControllerOnlyBoss raises a bug alert with its own
    // line. Calls that fail run under CatchFailure, and the global error code is reset after each
    // so that the next check starts clean.
    const InterfacePtr<ISCListBoxController> bare(CreateObject<ISCListBoxController>(kControllerOnlyBoss));
    PMReal top = 0.0;
    host::AlertRecorder::Clear();
    CatchFailure([&] { bare->GetRowTop(top, 0); });
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(kControllerTag, 1630)}));
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    PMString text;
    ExpectBugAlerts([&] { bare->GetTipText(text, PMPoint(0.0, 0.0)); }, {BugText(kControllerTag, 3688)});
    ExpectBugAlerts([&] { bare->IsCellTextClipped(PMPoint(0.0, 0.0)); }, {BugText(kControllerTag, 3778)});
    host::AlertRecorder::Clear();
    CatchFailure([&] { bare->GetContentRowBounds({nullptr, -1}); });
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{BugText(kControllerTag, 3550)}));
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

} // namespace
