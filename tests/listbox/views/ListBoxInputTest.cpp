#include "framework/frame/PlugInState.h"
#include "listbox/ListBoxMessages.h"
#include "listbox/layout/PCSCListBoxAttributes.h"
#include "listbox/views/PCSCListBoxEventHandler.h"
#include "runtime/idle/HostClock.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/HostEvent.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/VirtualKey.h"
#include "tests/listbox/ListBoxFixture.h"
#include "tests/listbox/StoredLayoutWriter.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using host::ModifierKeys;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Button = host::Window::MouseButton;

constexpr ModifierKeys kNone = ModifierKeys::kNone;
constexpr ModifierKeys kCtrl = ModifierKeys::kToggle;
constexpr ModifierKeys kShift = ModifierKeys::kExtend;

// The list box of the fixture driven through its window, by the module's event handler, tracker and cursor
// provider, as a user drives it. Screen points: the window lies at (200, 100); the title strip's content
// (0, 0) is the screen's (210, 100), the rows' (210, 120) while nothing is scrolled. Rows are 19.0 apart;
// the titles are 60.0 (kTextColumn), 40.0 (kNumberColumn) and 50.0 (kOtherColumn) wide, with a 1.0 line
// after each: right edges at 60.0, 101.0 and 152.0. The client's messages are logged.
class ListBoxInputTest : public ListBoxFixture {
protected:
    Input GetInput() const override { return Input::kModule; }

    void SetUp() override {
        ListBoxFixture::SetUp();
        ObserveClientMessages([this](const std::string& iMessage) { mMessages.push_back(iMessage); });
        OpenPanel();
        ShowRows(5);
    }
    host::Window& Window() { return *host::WindowOf(RowsView()); }
    static PMPoint RowPoint(int32 iRow, PMReal iX = 30.0) {
        return PMPoint(210.0 + iX, 120.0 + 19.0 * iRow + 9.0);
    }
    static PMPoint TitlePoint(PMReal iX, PMReal iY = 10.0) { return PMPoint(210.0 + iX, 100.0 + iY); }

    // A gesture of its own: time passes first, so that it completes no double-click with the one before.
    void Click(const PMPoint& iPoint, ModifierKeys iModifiers = kNone) {
        TheHost().Clock().Advance(1000);
        Window().PressMouse(iPoint, iModifiers);
        Window().ReleaseMouse(iPoint, iModifiers);
    }
    void Drag(const PMPoint& iFrom, const std::vector<PMPoint>& iMoves, ModifierKeys iModifiers = kNone) {
        TheHost().Clock().Advance(1000);
        Window().PressMouse(iFrom, iModifiers);
        for (const PMPoint& point : iMoves)
            Window().MoveMouse(point);
        Window().ReleaseMouse(iMoves.empty() ? iFrom : iMoves.back(), iModifiers);
    }
    std::vector<int32> Selected() {
        std::vector<int32> rows;
        mController->GetSelectedRows(&rows);
        return rows;
    }
    // The rows selected as a client selects them; the messages so far forgotten.
    void Select(const std::vector<int32>& iRows) {
        SelectOnly(iRows);
        mMessages.clear();
    }
    PMReal Width(uint64 iColumnID) {
        PMReal width = 0.0;
        return mAttributes->GetColumnWidth(width, iColumnID, 1);
    }
    RecordingTitleStripView& TitleView() { return dynamic_cast<RecordingTitleStripView&>(*TitleStrip()); }
    PCSCListBoxEventHandler& TitleHandler() {
        return dynamic_cast<PCSCListBoxEventHandler&>(*InterfacePtr<IEventHandler>(TitleStrip()));
    }
    IKeyFocus& KeyFocus() {
        return *InterfacePtr<IKeyFocus>(TheHost().GetHostBoss(host::kApplicationBoss)).get();
    }
    // Row drags are an option of the stored layout: the fixture's columns and rows, drags on.
    void EnableRowDrags() {
        StoredLayout layout{.rowHeight = 20.0, .rowDragEnabled = 1, .multipleSelection = 1};
        for (const auto& [columnID, width] : std::vector<std::pair<uint64, double>>{
                 {kTextColumn, 60.0}, {kNumberColumn, 40.0}, {kOtherColumn, 50.0}})
            layout.columns.push_back({.columnID = columnID,
                                      .position = static_cast<int32>(layout.columns.size()) + 1,
                                      .width = width});
        host::MemoryStream stored(StoredFormWriter().Write(layout));
        dynamic_cast<PCSCListBoxAttributes&>(*mAttributes).ReadWrite(&stored, ImplementationID{0x81C52});
    }
    // The list box holds the key focus without a click.
    void GiveKeyFocus() { KeyFocus().HandKeyFocusTo(InterfacePtr<IEventHandler>(RowsView()).get(), kTrue); }

    std::vector<std::string> mMessages;
};

// Row gestures: a press, moves over rows, a release, with the modifiers held throughout.
struct RowGesture {
    int32 press;
    std::vector<int32> moves;
    ModifierKeys modifiers = kNone;
};
struct RowSelectionCase {
    const char* name;
    bool multiple;
    int32 maxCount;
    std::vector<int32> before;
    std::vector<RowGesture> gestures;
    std::vector<int32> after;
    std::vector<std::string> messages;
};

TEST_F(ListBoxInputTest, RowGesturesSelectAsTheModifiersSay) {
    const std::vector<RowSelectionCase> cases = {
        {"a plain click selects the row", true, -4, {}, {{2, {}}}, {2}, {"selection"}},
        {"dragging moves the single selection, told once at the end",
         true,
         -4,
         {1},
         {{1, {2, 3}}},
         {3},
         {"selection"}},
        {"a click on the selected row tells nothing", true, -4, {2}, {{2, {}}}, {2}, {}},
        {"extend above the selection anchors at its last row",
         true,
         -4,
         {2, 4},
         {{0, {}, kShift}},
         {0, 1, 2, 3, 4},
         {"selection"}},
        {"extend below the selection anchors at its first row",
         true,
         -4,
         {2, 3},
         {{4, {}, kShift}},
         {2, 3, 4},
         {"selection"}},
        {"a range wider than the maximum changes nothing", true, 3, {1}, {{4, {}, kShift}}, {1}, {}},
        {"a range of the maximum works", true, 3, {1}, {{3, {}, kShift}}, {1, 2, 3}, {"selection"}},
        {"toggling a selected row deselects the rows passed",
         true,
         -4,
         {1, 2, 3},
         {{3, {1}, kCtrl}},
         {},
         {"selection"}},
        {"toggling adds rows only up to the maximum",
         true,
         3,
         {0},
         {{1, {4}, kCtrl}},
         {0, 1, 2},
         {"selection"}},
        {"without multiple selection modifiers change nothing",
         false,
         -4,
         {1},
         {{3, {}, kShift}},
         {3},
         {"selection"}},
    };
    for (const RowSelectionCase& each : cases) {
        SCOPED_TRACE(each.name);
        mAttributes->SetMultipleSelection(each.multiple ? 1 : 0);
        mAttributes->SetMaxSelectionCount(each.maxCount);
        Select(each.before);
        for (const RowGesture& gesture : each.gestures) {
            std::vector<PMPoint> moves;
            for (int32 row : gesture.moves)
                moves.push_back(RowPoint(row));
            Drag(RowPoint(gesture.press), moves, gesture.modifiers);
        }
        EXPECT_EQ(Selected(), each.after);
        EXPECT_EQ(mMessages, each.messages);
    }
}

TEST_F(ListBoxInputTest, APressBelowTheRowsDeselectsEverythingAndTracksNothing) {
    ShowRows(3);
    mAttributes->SetMultipleSelection(1);
    Select({1, 2});
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    TheHost().Clock().Advance(1000);
    EXPECT_TRUE(Window().PressMouse(RowPoint(4)));
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
    EXPECT_TRUE(Selected().empty());
    EXPECT_THAT(mMessages, ElementsAre("selection"));
}

TEST_F(ListBoxInputTest, ADoubleClickTellsTheClientAfterAnySelectionChange) {
    Click(RowPoint(1));
    Window().PressMouse(RowPoint(1, 32.0));
    Window().ReleaseMouse(RowPoint(1, 32.0));
    EXPECT_THAT(mMessages, ElementsAre("selection", "double-click"));
    // Too far apart in time: two clicks.
    mMessages.clear();
    Click(RowPoint(2));
    Click(RowPoint(2));
    EXPECT_THAT(mMessages, ElementsAre("selection"));
}

TEST_F(ListBoxInputTest, AnAbortedRowGestureTellsNothingAndLeavesNoTracker) {
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    Window().PressMouse(RowPoint(1));
    Window().MoveMouse(RowPoint(3));
    EXPECT_TRUE(TheHost().Desktop().Tracking().IsTracking());
    EXPECT_TRUE(Window().PressKey(kVirtualEscapeKey));
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    Window().ReleaseMouse(RowPoint(3));
    EXPECT_EQ(Selected(), std::vector<int32>{3});
    EXPECT_TRUE(mMessages.empty());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);

    // The capture lost mid-gesture (its panel closes, its plug-in goes) aborts it the same way.
    Window().PressMouse(RowPoint(0));
    TheHost().Desktop().Tracking().LoseCapture();
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
}

TEST_F(ListBoxInputTest, TitleClicksSetAddAndDropSortKeys) {
    const auto keys = [this] {
        std::vector<std::string> text;
        for (const SCListBoxSortSpec& key : SortKeys())
            text.push_back(std::to_string(key.columnID) + (key.ascending ? "+" : "-"));
        return text;
    };
    Click(TitlePoint(20.0));
    EXPECT_THAT(keys(), ElementsAre("10+"));
    EXPECT_THAT(TitleView().titleCalls, ElementsAre("Pressed 10", "Pressed none", "HideAllTitleButtons"));
    Click(TitlePoint(70.0), kShift);
    EXPECT_THAT(keys(), ElementsAre("10+", "11+"));
    Click(TitlePoint(20.0), kShift);
    EXPECT_THAT(keys(), ElementsAre("11+"));
    Click(TitlePoint(120.0));
    EXPECT_THAT(keys(), ElementsAre("12+"));

    // Released outside the title: nothing; less than 3.0 sideways inside it is still a click.
    Drag(TitlePoint(20.0), {TitlePoint(20.0, 40.0)});
    EXPECT_THAT(keys(), ElementsAre("12+"));
    Drag(TitlePoint(20.0), {TitlePoint(22.0)});
    EXPECT_THAT(keys(), ElementsAre("10+"));
    EXPECT_EQ(Visible(), (std::vector<uint64>{kTextColumn, kNumberColumn, kOtherColumn}));
}

TEST_F(ListBoxInputTest, DraggingATitleMovesItsColumn) {
    // 3.0 sideways makes the move; past the middle of the next column (81.5) the column goes behind it.
    Drag(TitlePoint(20.0), {TitlePoint(23.0), TitlePoint(80.0)});
    EXPECT_EQ(Visible(), (std::vector<uint64>{kTextColumn, kNumberColumn, kOtherColumn}));
    Drag(TitlePoint(20.0), {TitlePoint(23.0), TitlePoint(90.0)});
    EXPECT_EQ(Visible(), (std::vector<uint64>{kNumberColumn, kTextColumn, kOtherColumn}));
    EXPECT_TRUE(SortKeys().empty());
    // Past the middle of the last column: to the end.
    Drag(TitlePoint(70.0), {TitlePoint(74.0), TitlePoint(140.0)});
    EXPECT_EQ(Visible(), (std::vector<uint64>{kNumberColumn, kOtherColumn, kTextColumn}));
    // Back before the first column.
    Drag(TitlePoint(130.0), {TitlePoint(126.0), TitlePoint(5.0)});
    EXPECT_EQ(Visible(), (std::vector<uint64>{kTextColumn, kNumberColumn, kOtherColumn}));
}

TEST_F(ListBoxInputTest, DraggingATitlesRightEdgeResizesItsColumn) {
    struct Case {
        PMPoint release;
        PMReal width;
    };
    // The text column's right edge lies at 60.0; its width is 60.0.
    const std::vector<Case> cases = {
        {TitlePoint(72.4), 72.0},
        {TitlePoint(72.6), 73.0},
        {TitlePoint(72.6, 75.0), 60.0},  // more than 50.0 below the title: back to the start width
        {TitlePoint(40.0, -30.0), 40.0}, // within the band above
    };
    for (const Case& each : cases) {
        mAttributes->SetColumnWidth(kTextColumn, 60.0, 1);
        Drag(TitlePoint(60.0), {each.release});
        EXPECT_EQ(Width(kTextColumn), each.width);
    }
    // An aborted resize keeps the width last set.
    mAttributes->SetColumnWidth(kTextColumn, 60.0, 1);
    Window().PressMouse(TitlePoint(60.0));
    Window().MoveMouse(TitlePoint(80.0));
    Window().PressKey(kVirtualEscapeKey);
    EXPECT_EQ(Width(kTextColumn), 80.0);
}

TEST_F(ListBoxInputTest, TheResizeCursorShowsNearResizableRightEdges) {
    mAttributes->AddColumn(13, PMString(), 1, 30.0, 0.0, 5); // right edge at 183.0, not resizable
    const std::vector<std::pair<PMReal, uint32>> cases = {
        {57.9, 0},    {58.0, 278}, {60.0, 278},  {61.9, 278}, {62.0, 0}, {99.0, 278},
        {102.9, 278}, {103.0, 0},  {150.0, 278}, {183.0, 0},  {20.0, 0},
    };
    for (const auto& [x, cursorID] : cases) {
        SCOPED_TRACE(x);
        Window().MoveMouse(TitlePoint(x, 3.0));
        EXPECT_EQ(Window().CurrentCursor().cursorID, cursorID);
        Window().MoveMouse(TitlePoint(x, 19.5));
        EXPECT_EQ(Window().CurrentCursor().cursorID, cursorID);
    }
    // Over the rows the host's cursor stays.
    Window().MoveMouse(RowPoint(1, 60.0));
    EXPECT_TRUE(Window().CurrentCursor().IsHostDefault());
}

// The zones once the edges have moved: a hidden column takes its width and its line out, a strip scrolled
// sideways moves every zone left on the screen. A zone reaches 2.0 either side of a right edge, its left
// end in and its right end out, so a zone one unit off shows at one of the four points around its edge.
struct ResizeZoneCase {
    const char* name;
    uint64 hiddenColumn;
    PMReal otherColumnWidth;
    PMReal stripScrollX;
    // In the strip's content coordinates; each inside what the strip shows.
    std::vector<PMReal> rightEdges;
};

class ResizeZoneTest : public ListBoxInputTest, public testing::WithParamInterface<ResizeZoneCase> {};

TEST_P(ResizeZoneTest, TheResizeCursorShowsWithin2OfEachRightEdge) {
    const ResizeZoneCase& each = GetParam();
    if (each.hiddenColumn != kInvalidColumnID)
        mController->HideColumn(each.hiddenColumn);
    mAttributes->SetColumnWidth(kOtherColumn, each.otherColumnWidth, 1);
    ScrollPanoramaTo(InterfacePtr<IPanorama>(TitleStrip()).get(), PMPoint(each.stripScrollX, 0.0), 1,
                     nullptr);
    const std::vector<std::pair<PMReal, uint32>> aroundAnEdge = {
        {-2.1, 0}, {-2.0, 278}, {1.9, 278}, {2.0, 0}};
    for (const PMReal edge : each.rightEdges)
        for (const auto& [offset, cursorID] : aroundAnEdge) {
            SCOPED_TRACE(edge + offset);
            Window().MoveMouse(TitlePoint(edge + offset - each.stripScrollX));
            EXPECT_EQ(Window().CurrentCursor().cursorID, cursorID);
        }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ResizeZoneTest,
    testing::Values(
        ResizeZoneCase{"the middle column hidden", FakeContent::kNumberColumn, 50.0, 0.0, {60.0, 111.0}},
        ResizeZoneCase{"the first column hidden", FakeContent::kTextColumn, 50.0, 0.0, {40.0, 91.0}},
        ResizeZoneCase{"the strip scrolled sideways", kInvalidColumnID, 150.0, 40.0, {60.0, 101.0}},
        ResizeZoneCase{
            "a column hidden in a scrolled strip", FakeContent::kNumberColumn, 170.0, 40.0, {60.0, 231.0}}),
    CaseName<ResizeZoneCase>);

TEST_F(ListBoxInputTest, ArrowKeysMoveTheSelectionAndEscapeGivesUpTheFocus) {
    ShowRows(10);
    struct Case {
        std::vector<int32> before;
        VirtualKey key;
        std::vector<int32> after;
        std::vector<std::string> messages;
    };
    const std::vector<Case> cases = {
        {{}, kVirtualUpArrowKey, {9}, {"selection"}},
        {{}, kVirtualDownArrowKey, {0}, {"selection"}},
        {{3, 7}, kVirtualUpArrowKey, {2}, {"selection"}},
        {{3, 7}, kVirtualDownArrowKey, {8}, {"selection"}},
        {{0}, kVirtualUpArrowKey, {0}, {}},
        {{9}, kVirtualDownArrowKey, {9}, {}},
    };
    GiveKeyFocus();
    for (const Case& each : cases) {
        Select(each.before);
        EXPECT_TRUE(Window().PressKey(each.key));
        EXPECT_EQ(Selected(), each.after);
        EXPECT_EQ(mMessages, each.messages);
    }
    // The row selected comes into view: rows 5 to 9 fill the view.
    Select({});
    Window().PressKey(kVirtualUpArrowKey);
    EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()).Y(), 5 * kRowPitch);
    EXPECT_FALSE(Window().PressKey(VirtualKey{0x21})); // Page Up: not the list box's
    EXPECT_TRUE(Window().PressKey(kVirtualEscapeKey));
    EXPECT_EQ(KeyFocus().GetKeyFocusHolder(), nullptr);

    // A click hands the rows the key focus; the title strip cannot have it.
    Click(RowPoint(0));
    EXPECT_NE(KeyFocus().GetKeyFocusHolder(), nullptr);
    EXPECT_EQ(TitleHandler().CanHaveKeyFocus(), kFalse);
}

TEST_F(ListBoxInputTest, TheWheelScrollsTheRowsWithinTheirRange) {
    ShowRows(10);
    struct Case {
        PMReal amount;
        PMReal offset;
    };
    // One line is one row pitch; the range is 5 rows.
    const std::vector<Case> cases = {{-1.0, 19.0}, {-3.0, 76.0}, {-2.0, 95.0}, {1.0, 76.0}, {9.0, 0.0}};
    for (const Case& each : cases) {
        EXPECT_TRUE(Window().TurnWheel(RowPoint(1), PMPoint(0.0, each.amount)));
        EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()).Y(), each.offset);
    }
    // No amount at all: the window system's; over the titles: not the list box's.
    EXPECT_FALSE(Window().TurnWheel(RowPoint(1), PMPoint(0.0, 0.0)));
    EXPECT_FALSE(Window().TurnWheel(TitlePoint(20.0), PMPoint(0.0, -1.0)));
    // Rows that fit scroll nowhere, yet the wheel is taken.
    ShowRows(2);
    EXPECT_TRUE(Window().TurnWheel(RowPoint(1), PMPoint(0.0, -1.0)));
    EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()).Y(), 0.0);
}

TEST_F(ListBoxInputTest, RightClicksSelectAndOpenTheirMenus) {
    FakeContent named({{"a", 0}, {"b", 1}, {"c", 2}}, PMString("Rows Menu"));
    mController->SetContent(&named, kInvalidColumnID);
    mAttributes->SetMultipleSelection(1);
    Select({0, 1});
    host::OperationLog& popUps = TheHost().UI().MenuPopUps();
    popUps.Clear();

    // A row of the selection keeps it; another row is selected alone.
    EXPECT_TRUE(Window().PressMouse(RowPoint(1), kNone, Button::kRight));
    EXPECT_EQ(Selected(), (std::vector<int32>{0, 1}));
    EXPECT_TRUE(Window().PressMouse(RowPoint(2), kNone, Button::kRight));
    EXPECT_EQ(Selected(), std::vector<int32>{2});
    EXPECT_THAT(mMessages, ElementsAre("selection", "selection"));
    EXPECT_THAT(popUps.Lines(),
                ElementsAre("PopUpMenu(\"Rows Menu\", (243, 151), (240, 148), 1, 0x9B11, null)",
                            "PopUpMenu(\"Rows Menu\", (243, 170), (240, 167), 1, 0x9B11, null)"));
    // Below the rows: nothing, not handled.
    EXPECT_FALSE(Window().PressMouse(RowPoint(4), kNone, Button::kRight));
    EXPECT_EQ(Selected(), std::vector<int32>{2});

    // The title strip remembers the column; between or beyond the columns none, and the menu still opens.
    mAttributes->SetColumnTitle(kNumberColumn, PMString("Number"));
    popUps.Clear();
    EXPECT_TRUE(Window().PressMouse(TitlePoint(80.0), kNone, Button::kRight));
    EXPECT_EQ(TitleHandler().GetClickedColumnID(), kNumberColumn);
    EXPECT_EQ(TitleHandler().GetClickedColumnTitle(), PMString("Number"));
    EXPECT_TRUE(Window().PressMouse(TitlePoint(190.0), kNone, Button::kRight));
    EXPECT_EQ(TitleHandler().GetClickedColumnID(), kInvalidColumnID);
    EXPECT_TRUE(TitleHandler().GetClickedColumnTitle().IsEmpty());
    EXPECT_EQ(popUps.Lines().size(), 2u);
    EXPECT_THAT(popUps.Lines()[0],
                testing::StartsWith("PopUpMenu(\"0x81C20Ostrel UI Table Title Context Menu\", "
                                    "(293, 113), (290, 110), 0, 0x9B12"));
    mController->SetContent(nullptr, kInvalidColumnID);
}

TEST_F(ListBoxInputTest, BeforeTheFirstRightClickNoColumnIsRemembered) {
    EXPECT_EQ(TitleHandler().GetClickedColumnID(), kInvalidColumnID);
    EXPECT_TRUE(TitleHandler().GetClickedColumnTitle().IsEmpty());
}

TEST_F(ListBoxInputTest, TriangleClicksToggleTheChildContent) {
    FakeContent child({{"x", 0}, {"y", 1}});
    mContent.childKeys = {kNumberColumn};
    mContent.SetChild(0, kNumberColumn, &child);
    ShowRows(3);
    // The triangle lies at the left of the number cell (61.0 to 74.0).
    Click(RowPoint(0, 65.0));
    EXPECT_EQ(mController->CountRows(), 5);
    EXPECT_EQ(mController->IsChildContentExpanded(0, kNumberColumn), kTrue);
    EXPECT_TRUE(Selected().empty());
    // Pressed on it, released elsewhere: nothing; back onto it before the release: a toggle.
    Drag(RowPoint(0, 65.0), {RowPoint(0, 90.0)});
    EXPECT_EQ(mController->CountRows(), 5);
    Drag(RowPoint(0, 65.0), {RowPoint(0, 90.0), RowPoint(0, 66.0)});
    EXPECT_EQ(mController->CountRows(), 3);
    // Beside the triangle the press selects.
    Click(RowPoint(0, 80.0));
    EXPECT_EQ(Selected(), std::vector<int32>{0});
}

TEST_F(ListBoxInputTest, AContentThatTracksACellGetsTheWholeGesture) {
    std::vector<std::string> calls;
    mContent.onTrackCell = [&](uint32 iMode, const SCListBoxContentRow& iRow, uint64 iColumnID) -> uint8 {
        calls.push_back(std::to_string(iMode) + " row " + std::to_string(iRow.row) + " column " +
                        ListBoxViewLog::Column(iColumnID));
        return iColumnID == kOtherColumn ? 1 : 0;
    };
    // Columns from content x 0.0: x 110 lies in the third column (102.0 to 151.0).
    Drag(RowPoint(1, 110.0), {RowPoint(2, 110.0)});
    EXPECT_THAT(calls, ElementsAre("0 row 1 column 12", "1 row 2 column 12", "3 row 2 column 12"));
    EXPECT_TRUE(Selected().empty());
    EXPECT_TRUE(mMessages.empty());
    // Between two cells: no column, and the press selects.
    calls.clear();
    Click(RowPoint(1, 59.6)); // the press rounds to 60.0, on the line after the first column
    EXPECT_THAT(calls, ElementsAre("0 row 1 column none"));
    EXPECT_EQ(Selected(), std::vector<int32>{1});
}

TEST_F(ListBoxInputTest, ARowDragCarriesTheRowAndTellsOfTheSelectionItChanged) {
    EnableRowDrags();
    ShowRows(5);
    host::DragAndDrop& dragging = TheHost().Desktop().Dragging();
    const std::size_t bosses = host::ObjectModel::LiveBossCount();

    // A press that does not become a drag selects as ever.
    Click(RowPoint(1));
    EXPECT_EQ(Selected(), std::vector<int32>{1});
    EXPECT_THAT(dragging.Calls().Lines(), ElementsAre("PressBecomesDrag() -> 0"));

    // The drag ends inside the press; the client still hears that the selection changed.
    dragging.Calls().Clear();
    dragging.SetPressBecomesDrag(true);
    mMessages.clear();
    TheHost().Clock().Advance(1000);
    EXPECT_TRUE(Window().PressMouse(RowPoint(3)));
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    EXPECT_EQ(Selected(), std::vector<int32>{3});
    EXPECT_THAT(dragging.Calls().Lines(),
                ElementsAre("PressBecomesDrag() -> 1", "StartDrag() -> 1", "DoDragDrop()"));
    EXPECT_THAT(mMessages, ElementsAre("selection"));
    Window().ReleaseMouse(RowPoint(3));
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);

    // A content that would select another row: the drag carries the pressed one, the selection comes back.
    mContent.onAboutToSelect = [](SCListBoxContentRow* ioRow) { ioRow->row = 0; };
    mMessages.clear();
    TheHost().Clock().Advance(1000);
    Window().PressMouse(RowPoint(2));
    EXPECT_EQ(Selected(), std::vector<int32>{0});
    EXPECT_THAT(mMessages, ElementsAre("selection"));
    mContent.onAboutToSelect = nullptr;
}

TEST_F(ListBoxInputTest, TheRowsScrollByThemselvesOnlyDuringARowDrag) {
    ShowRows(20);
    // Drag-selecting below the view: the host's ticks scroll nothing.
    Window().PressMouse(RowPoint(1));
    Window().MoveMouse(RowPoint(8));
    TheHost().Desktop().Tracking().Tick();
    EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()).Y(), 0.0);
    Window().ReleaseMouse(RowPoint(8));
    EXPECT_EQ(Selected(), std::vector<int32>{4});
    // Asked outside a drag, a tracker answers that nothing scrolled.
    const InterfacePtr<ITracker> tracker(CreateObject<ITracker>(kTrackerBoss));
    tracker->SetupTracker(RowsView(), nullptr, nullptr);
    EXPECT_EQ(tracker->AutoScroll(PMPoint(0.0, kRowPitch), PMPoint(30.0, 200.0)), PMPoint());
}

// The point a row drag last scrolled at belongs to that drag: another drag at the same point scrolls too,
// and a tracker outside a drag answers that nothing scrolled, whatever drags came before.
TEST_F(ListBoxInputTest, EachRowDragScrollsFromItsOwnPoint) {
    EnableRowDrags();
    ShowRows(20);
    host::DragAndDrop& dragging = TheHost().Desktop().Dragging();
    dragging.SetPressBecomesDrag(true);
    const PMPoint below(30.0, 200.0);
    const auto dragThatScrolls = [&] {
        const InterfacePtr<ITracker> tracker(CreateObject<ITracker>(kTrackerBoss));
        tracker->SetupTracker(RowsView(), nullptr, nullptr);
        host::HostEvent press = host::HostEvent::Mouse(IEvent::kLButtonDn, RowPoint(1));
        EXPECT_FALSE(tracker->BeginTracking(&press)) << "the drag ran inside the press";
        dragging.SetDragging(true);
        const PMPoint scrolled = tracker->AutoScroll(PMPoint(0.0, kRowPitch), below);
        dragging.SetDragging(false);
        return scrolled;
    };
    EXPECT_EQ(dragThatScrolls(), PMPoint(0.0, kRowPitch));
    EXPECT_EQ(dragThatScrolls(), PMPoint(0.0, kRowPitch)) << "a second drag at the same point";
    EXPECT_EQ(GetPanoramaScrollOffset(Panorama().get()).Y(), 2 * kRowPitch);

    dragging.SetPressBecomesDrag(false);
    const InterfacePtr<ITracker> tracker(CreateObject<ITracker>(kTrackerBoss));
    tracker->SetupTracker(RowsView(), nullptr, nullptr);
    EXPECT_EQ(tracker->AutoScroll(PMPoint(0.0, kRowPitch), below), PMPoint());
}

TEST_F(ListBoxInputTest, ADeinitialisingPlugInTakesNoInputButStillChoosesCursors) {
    PlugInState = kPlugInDeinitRequested;
    GiveKeyFocus();
    EXPECT_FALSE(Window().PressMouse(RowPoint(1)));
    EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    EXPECT_FALSE(Window().PressMouse(RowPoint(1), kNone, Button::kRight));
    EXPECT_FALSE(Window().TurnWheel(RowPoint(1), PMPoint(0.0, -1.0)));
    EXPECT_FALSE(Window().PressKey(kVirtualDownArrowKey));
    EXPECT_TRUE(Selected().empty());
    Window().MoveMouse(TitlePoint(60.0));
    EXPECT_EQ(Window().CurrentCursor().cursorID, 278u);
}

} // namespace
