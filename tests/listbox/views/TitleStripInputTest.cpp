#include "listbox/model/SCListBoxSortKey.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "runtime/idle/HostClock.h"
#include "runtime/objectmodel/ObjectModel.h"
#include "runtime/windows/Desktop.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/widgets/VirtualKey.h"
#include "tests/listbox/ListBoxFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace {

using host::ModifierKeys;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr ModifierKeys kNoModifier = ModifierKeys::kNone;
constexpr ModifierKeys kShiftHeld = ModifierKeys::kExtend;

// A press, moves, a release where the last move went, with the modifiers held throughout.
struct TitleGesture {
    PMPoint press;
    std::vector<PMPoint> moves;
    ModifierKeys modifiers = kNoModifier;
};

// The list box of the fixture with the module's title strip (header view), event handlers, tracker and
// cursor provider, driven through its window as a user drives it. Six visible columns, each 30.0 wide with
// a 1.0 line after it: lefts 0, 31, 62, 93, 124, 155 in content coordinates, the strip's content (0, 0) at
// the screen's (210, 100); rows 19.0 apart from the screen's y 120. The rows' texts are "c", "a", "b",
// their numbers 0, 2, 1, so that each key gives its own order. The client's messages are logged.
class TitleStripInputTest : public ListBoxFixture {
protected:
    static constexpr uint64 kColumns[] = {kTextColumn, kNumberColumn, kOtherColumn, 13, 14, 15};
    static constexpr PMReal kWidth = 30.0;

    Input GetInput() const override { return Input::kModuleAndTitleStrip; }

    void SetUp() override {
        ListBoxFixture::SetUp();
        mAttributes->SetTitleHeight(20.0, 0);
        for (uint64 column : {kTextColumn, kNumberColumn, kOtherColumn})
            mAttributes->SetColumnWidth(column, kWidth, 1);
        for (uint64 column : {13, 14, 15})
            mAttributes->AddColumn(column, PMString(), 1, kWidth, 10.0, 5);
        ObserveClientMessages([this](const std::string& iMessage) { mMessages.push_back(iMessage); });
        OpenPanel();
        Reset();
    }

    // No sort keys, the columns in their first order and widths, the rows in the content's order.
    void Reset() {
        for (const SCListBoxSortSpec& key : SortKeys())
            mController->RemoveSortColumn(key.columnID);
        for (uint64 column : kColumns) {
            mController->MoveColumn(column, kInvalidColumnID);
            mController->SetColumnWidth(column, kWidth, 1);
        }
        Show({{"c", 0}, {"a", 2}, {"b", 1}});
        mMessages.clear();
    }

    host::Window& Window() { return *host::WindowOf(RowsView()); }
    static PMReal Left(std::size_t iColumn) { return static_cast<PMReal>(iColumn) * (kWidth + 1.0); }
    // A point of the title of the visible column (by place), iX in from its left.
    static PMPoint Title(std::size_t iColumn, PMReal iX = 5.0, PMReal iY = 10.0) {
        return PMPoint(210.0 + Left(iColumn) + iX, 100.0 + iY);
    }

    // One gesture after a pause, so that no two make a double-click; it ends where the last move went.
    void Perform(const TitleGesture& iGesture) {
        TheHost().Clock().Advance(1000);
        Window().PressMouse(iGesture.press, iGesture.modifiers);
        for (const PMPoint& point : iGesture.moves)
            Window().MoveMouse(point);
        Window().ReleaseMouse(iGesture.moves.empty() ? iGesture.press : iGesture.moves.back(),
                              iGesture.modifiers);
    }
    // The sort keys as "<column><+ or ->", first key first.
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const SCListBoxSortSpec& key : SortKeys())
            keys.push_back(std::to_string(key.columnID) + (key.ascending ? "+" : "-"));
        return keys;
    }
    // The columns' widths, in their first order: "<column>:<width>".
    std::vector<std::string> Widths() {
        std::vector<std::string> widths;
        for (uint64 column : kColumns) {
            PMReal width = 0.0;
            widths.push_back(std::to_string(column) + ":" +
                             std::to_string(static_cast<int>(mAttributes->GetColumnWidth(width, column, 1))));
        }
        return widths;
    }
    // The fills of the title strip as it draws itself now, with the colour of each: "r g b | l t r b".
    std::vector<std::string> StripFills() {
        host::RecordingViewPort port;
        TitleStrip()->Draw(port.AsViewPort(), nullptr);
        std::vector<std::string> fills;
        std::string color;
        for (const host::GraphicsCall& call : port.Calls()) {
            const std::string text = call.ToString();
            if (call.operation == "SetRGBColor")
                color = text.substr(text.find(' ') + 1);
            else if (call.operation == "FillRect")
                fills.push_back(color + " |" + text.substr(text.find(' ')));
        }
        return fills;
    }
    // A grey as the recording port writes a colour.
    static std::string Gray(int iLevel) {
        char text[32];
        const std::string level(text, std::to_chars(text, text + sizeof text, iLevel / 255.0).ptr);
        return level + " " + level + " " + level;
    }
    // The fill of a title of the visible column (by place), strip-high less its bottom line.
    static std::string TitleFill(const std::string& iColor, std::size_t iColumn) {
        const int left = static_cast<int>(Left(iColumn));
        return iColor + " | " + std::to_string(left) + " 0 " + std::to_string(left + 29) + " 19";
    }

    std::vector<std::string> mMessages;
};

struct TitleGestureCase {
    const char* name;
    // The keys set before, as the client sets them: column, ascending.
    std::vector<std::pair<uint64, bool>> keysBefore;
    std::vector<TitleGesture> gestures;
    std::vector<std::string> keys;
    std::vector<int32> rows;
    std::vector<uint64> order;
    std::vector<std::string> widths;
};

TEST_F(TitleStripInputTest, TitleGesturesSortResizeAndMoveColumns) {
    const std::vector<std::string> unchangedWidths{"10:30", "11:30", "12:30", "13:30", "14:30", "15:30"};
    const std::vector<uint64> unchangedOrder{10, 11, 12, 13, 14, 15};
    const std::vector<TitleGestureCase> cases = {
        {"a click makes the column the only key",
         {{11, true}},
         {{Title(0), {}}},
         {"10+"},
         {1, 2, 0},
         unchangedOrder,
         unchangedWidths},
        {"shift-clicks add keys after the first",
         {},
         {{Title(1), {}}, {Title(0), {}, kShiftHeld}},
         {"11+", "10+"},
         {0, 2, 1},
         unchangedOrder,
         unchangedWidths},
        {"a shift-click on a key drops it",
         {{10, true}, {11, true}},
         {{Title(0), {}, kShiftHeld}},
         {"11+"},
         {0, 2, 1},
         unchangedOrder,
         unchangedWidths},
        {"shift-clicks add at most five keys",
         {},
         {{Title(5), {}},
          {Title(4), {}, kShiftHeld},
          {Title(3), {}, kShiftHeld},
          {Title(2), {}, kShiftHeld},
          {Title(1), {}, kShiftHeld},
          {Title(0), {}, kShiftHeld}},
         {"15+", "14+", "13+", "12+", "11+"},
         {0, 2, 1},
         unchangedOrder,
         unchangedWidths},
        {"a click released outside its title sorts nothing",
         {},
         {{Title(0), {Title(0, 5.0, 60.0)}}},
         {},
         {0, 1, 2},
         unchangedOrder,
         unchangedWidths},
        {"a press that leaves its title and comes back sorts",
         {},
         {{Title(1), {Title(1, 5.0, 60.0), Title(1, 6.0)}}},
         {"11+"},
         {0, 2, 1},
         unchangedOrder,
         unchangedWidths},
        {"a drag of the right edge resizes the column",
         {},
         {{Title(0, 29.0), {Title(0, 41.0)}}},
         {},
         {0, 1, 2},
         unchangedOrder,
         {"10:42", "11:30", "12:30", "13:30", "14:30", "15:30"}},
        {"far above or below the title the width snaps back, and follows again on return",
         {},
         {{Title(1, 29.0), {Title(1, 45.0), Title(1, 45.0, 75.0)}},
          {Title(2, 29.0), {Title(2, 45.0, 75.0), Title(2, 19.0, 12.0)}}},
         {},
         {0, 1, 2},
         unchangedOrder,
         {"10:30", "11:30", "12:20", "13:30", "14:30", "15:30"}},
        {"a title dragged past the middle of the next column moves behind it",
         {},
         {{Title(0, 10.0), {Title(0, 14.0), Title(1, 20.0)}}},
         {},
         {0, 1, 2},
         {11, 10, 12, 13, 14, 15},
         unchangedWidths},
        {"a title dragged left past a middle moves in front of that column",
         {},
         {{Title(3, 10.0), {Title(3, 4.0), Title(1, 10.0)}}},
         {},
         {0, 1, 2},
         {10, 13, 11, 12, 14, 15},
         unchangedWidths},
        {"a move of less than 3.0 inside the title stays a click",
         {},
         {{Title(2, 10.0), {Title(2, 12.5)}}},
         {"12+"},
         {0, 1, 2},
         unchangedOrder,
         unchangedWidths},
    };
    for (const TitleGestureCase& each : cases) {
        SCOPED_TRACE(each.name);
        Reset();
        for (const auto& [column, ascending] : each.keysBefore) {
            mController->SetSortColumn(column, 1);
            if (!ascending)
                mController->ToggleSortDirection(column);
        }
        mMessages.clear();
        for (const TitleGesture& gesture : each.gestures)
            Perform(gesture);
        EXPECT_THAT(Keys(), ElementsAreArray(each.keys));
        EXPECT_THAT(ShownRowNumbers(), ElementsAreArray(each.rows));
        EXPECT_THAT(Visible(), ElementsAreArray(each.order));
        EXPECT_THAT(Widths(), ElementsAreArray(each.widths));
        EXPECT_TRUE(mMessages.empty()) << "titles change no selection";
        EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
    }
}

// The list box keeps the keys of hidden columns, while an extend-click counts what the visible ones hold.
// With a column that held a key hidden, extend-clicks on every visible title still leave unique priorities
// and at most five keys, as the attributes promise.
TEST_F(TitleStripInputTest, ExtendClicksBesideAHiddenColumnKeepTheKeysUniqueAndAtMostFive) {
    const struct {
        const char* name;
        // Whether the client gives the hidden column the first key again.
        bool hiddenColumnKeepsAKey;
        std::vector<std::string> keys;
    } cases[] = {
        {"hiding takes the column's key away", false, {"11+", "12+", "13+", "14+", "15+"}},
        {"the hidden column holds the first key: the fifth extend-click adds none",
         true,
         {"10+", "11+", "12+", "13+", "14+"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Reset();
        mController->ShowColumn(kTextColumn, kNumberColumn);
        mController->SetSortColumn(kTextColumn, 2);
        mController->HideColumn(kTextColumn);
        if (each.hiddenColumnKeepsAKey)
            mController->SetSortColumn(kTextColumn, 0);
        // The five visible titles, left to right.
        for (std::size_t place = 0; place < 5; ++place)
            Perform({Title(place), {}, kShiftHeld});
        EXPECT_THAT(Keys(), ElementsAreArray(each.keys));
        std::vector<int16> priorities;
        for (uint64 column : kColumns)
            if (const int16 priority = mAttributes->GetColumnSortPriority(column); priority > 0)
                priorities.push_back(priority);
        std::sort(priorities.begin(), priorities.end());
        EXPECT_THAT(priorities, ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST_F(TitleStripInputTest, ThePressedTitleIsDrawnPressedWhileThePointerHoldsIt) {
    const std::string plain = Gray(229);
    // The session's UI colour 7.
    const std::string pressed = Gray(200);
    ASSERT_THAT(StripFills(), testing::Contains(TitleFill(plain, 1)));
    Window().PressMouse(Title(1));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(pressed, 1)));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(plain, 0)));
    Window().MoveMouse(Title(1, 5.0, 60.0));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(plain, 1))) << "the pointer left the title";
    Window().MoveMouse(Title(1, 6.0));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(pressed, 1))) << "and came back";
    Window().ReleaseMouse(Title(1, 6.0));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(plain, 1)));
    EXPECT_THAT(Keys(), ElementsAre("11+"));

    // A press on the right edge resizes: the title is not drawn pressed.
    TheHost().Clock().Advance(1000);
    Window().PressMouse(Title(1, 29.0));
    EXPECT_THAT(StripFills(), testing::Contains(TitleFill(plain, 1)));
    Window().ReleaseMouse(Title(1, 29.0));
}

// Closing the panel mid-gesture aborts the gesture: the tracker runs its abort and the loop lets it go,
// once; nothing of the gesture is done afterwards.
TEST_F(TitleStripInputTest, ClosingThePanelMidGestureAbortsIt) {
    const std::size_t bosses = host::ObjectModel::LiveBossCount();
    const struct {
        const char* name;
        PMPoint press;
        PMPoint move;
    } gestures[] = {{"a title press", Title(0), Title(0, 6.0)},
                    {"a column move", Title(0, 10.0), Title(1, 20.0)},
                    {"a resize", Title(0, 29.0), Title(0, 40.0)},
                    {"a row drag", PMPoint(215.0, 129.0), PMPoint(215.0, 148.0)}};
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        TheHost().Clock().Advance(1000);
        Window().PressMouse(gesture.press);
        Window().MoveMouse(gesture.move);
        ASSERT_TRUE(TheHost().Desktop().Tracking().IsTracking());
        ClosePanel();
        EXPECT_FALSE(TheHost().Desktop().Tracking().IsTracking());
        EXPECT_TRUE(SortKeys().empty());
        EXPECT_TRUE(mMessages.empty()) << "an aborted gesture tells nothing";
        OpenPanel();
        // Open again, the panel has what it had before the press (its scroll-bar link went while it was
        // closed): the tracker was released.
        EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
    }
    // The strip shows no title pressed, and a new gesture works.
    for (std::size_t column = 0; column < std::size(kColumns); ++column)
        EXPECT_THAT(StripFills(), testing::Not(testing::Contains(TitleFill(Gray(200), column))));
    Reset();
    TheHost().Clock().Advance(1000);
    Window().PressMouse(Title(2));
    Window().ReleaseMouse(Title(2));
    EXPECT_THAT(Keys(), ElementsAre("12+"));
    EXPECT_EQ(host::ObjectModel::LiveBossCount(), bosses);
}

} // namespace
