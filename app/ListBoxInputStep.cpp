/*
 * Replays a fixed sequence of mouse and key gestures on the notes panel's list box through its
 * host window, printing the list's state after each one. ListBoxOnScreen finds the list box, its
 * controller and attributes, and the title strip above the rows. It turns column and row positions
 * into screen points from column widths, row tops and view placements, and its gestures feed the
 * window's mouse calls. Run performs each event, lets the host idle once and prints the resulting
 * state.
 */
#include "ListBoxInputStep.h"

#include "DemoContext.h"
#include "PanelPictureStep.h"
#include "PanelWidget.h"

#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "runtime/HostClasses.h"
#include "runtime/database/Documents.h"
#include "runtime/idle/HostClock.h"
#include "runtime/idle/IdleStep.h"
#include "runtime/ui/UserInterface.h"
#include "runtime/windows/ViewGeometry.h"
#include "runtime/windows/Window.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/IEventHandler.h"
#include "sdk/widgets/IKeyFocus.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/VirtualKey.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using host::ModifierKeys;

// The host's cursor that resizes a column.
constexpr uint32 kResizeColumnCursor = 278;
// Time enough between two gestures that they make no double-click.
constexpr uint64 kPauseBetweenGestures = 1000;

// Where the list box lies on the screen now, and how its user's gestures reach it: the points of its
// titles, their right edges and its rows, in screen coordinates.
class ListBoxOnScreen {
public:
    ListBoxOnScreen(DemoContext& context, const NotesPanelWidgets& widgets)
        : mContext(context), mListBox(PanelWidget(context, widgets.panel, widgets.listBox)),
          mController(mListBox), mAttributes(mListBox) {
        // A widget that lacks either the controller or the attributes interface is not treated as
        // a list box, and construction fails.
        if (!mController || !mAttributes)
            throw std::runtime_error("the notes panel's list widget is no list box");
        // The rows' placement gives both the window, which is null for a closed panel, and the box
        // whose top edge the title strip lies above.
        const host::ViewPlacement rows = host::PlacementOf(mListBox);
        mWindow = rows.window;
        // Without a window, the point and gesture methods cannot be used, because they dereference
        // mWindow; callers check IsOpen first.
        if (!mWindow)
            return;
        // The title strip lies right above the rows.
        const InterfacePtr<IControlView> strip =
            host::TopmostViewAt(mWindow->Root(), PMPoint(rows.box.Left() + 1.0, rows.box.Top() - 1.0));
        if (!strip)
            throw std::runtime_error("the notes panel's list shows no titles");
        mTitleStrip = strip.get();
    }

    // Closed, the panel has no window and takes no input.
    bool IsOpen() const { return mWindow != nullptr; }
    host::Window& Window() const { return *mWindow; }
    ISCListBoxController* Controller() const { return mController.get(); }
    ISCListBoxAttributes* Attributes() const { return mAttributes.get(); }
    IControlView* ListBox() const { return mListBox; }

    std::vector<uint64> Columns() const {
        std::vector<uint64> columns;
        mAttributes->GetVisibleColumnIDs(&columns);
        return columns;
    }
    PMReal Width(uint64 iColumn) const {
        PMReal width = 0.0;
        return mAttributes->GetColumnWidth(width, iColumn, 1);
    }
    // The left edge of the visible column, in the list's content coordinates.
    PMReal Left(std::size_t iColumn) const {
        PMReal left = 0.0;
        const std::vector<uint64> columns = Columns();
        // Each earlier column adds its width plus 1. With widths 100 and 80, the third column
        // starts at 100+1+80+1 = 182. An index past the last column stops at the total.
        for (std::size_t index = 0; index < iColumn && index < columns.size(); ++index)
            left += Width(columns[index]) + 1.0;
        return left;
    }
    // A point on the title, iInto from its left edge.
    PMPoint Title(std::size_t iColumn, PMReal iInto = 10.0) const { return TitleAt(Left(iColumn) + iInto); }
    // A point on the column's right edge in the title strip.
    PMPoint RightEdge(std::size_t iColumn) const {
        // at() throws for a column index past the visible columns.
        return TitleAt(Left(iColumn) + Width(Columns().at(iColumn)));
    }
    PMPoint TitleAt(PMReal iX) const {
        const host::ViewPlacement strip = host::PlacementOf(mTitleStrip);
        // The screen point is the window's screen origin plus the strip's content origin plus (x,
        // half the strip's height), putting it on the strip's middle line.
        return mWindow->ScreenOrigin() + strip.contentOrigin + PMPoint(iX, strip.box.Height() / 2.0);
    }
    // A point in the middle of the row's first cell.
    PMPoint Row(int32 iRow) const {
        PMReal top = 0.0;
        PMReal bottom = 0.0;
        mController->GetRowTop(top, iRow);
        // The next row's top serves as this row's bottom, so the point lies at the row's vertical
        // middle, 20 into the first visible column.
        mController->GetRowTop(bottom, iRow + 1);
        const host::ViewPlacement rows = host::PlacementOf(mListBox);
        return mWindow->ScreenOrigin() + rows.contentOrigin + PMPoint(Left(0) + 20.0, (top + bottom) / 2.0);
    }

    // The gestures of a user, each after a pause.
    void Click(const PMPoint& iPoint, ModifierKeys iModifiers = ModifierKeys::kNone) const {
        Drag(iPoint, {}, iModifiers);
    }
    void Drag(const PMPoint& iFrom, const std::vector<PMPoint>& iMoves,
              ModifierKeys iModifiers = ModifierKeys::kNone) const {
        // Advancing the clock before each press keeps consecutive gestures from counting as a
        // double-click.
        mContext.host.Clock().Advance(kPauseBetweenGestures);
        mWindow->PressMouse(iFrom, iModifiers);
        for (const PMPoint& point : iMoves)
            mWindow->MoveMouse(point);
        // The release happens at the last move point, or at the press point for a plain click.
        mWindow->ReleaseMouse(iMoves.empty() ? iFrom : iMoves.back(), iModifiers);
    }
    void DoubleClick(const PMPoint& iPoint) const {
        Click(iPoint);
        // No pause comes between Click's release and this press, so the window sees a second click
        // right after the first.
        mWindow->PressMouse(iPoint);
        mWindow->ReleaseMouse(iPoint);
    }

private:
    DemoContext& mContext;
    IControlView* mListBox;
    InterfacePtr<ISCListBoxController> mController;
    InterfacePtr<ISCListBoxAttributes> mAttributes;
    host::Window* mWindow = nullptr;
    IControlView* mTitleStrip = nullptr;
};

struct InputEvent {
    std::string description;
    std::function<void(const ListBoxOnScreen&)> perform;
};

// The built-in sequence. Rows and columns are named by their place on the screen at the time of the event.
std::vector<InputEvent> Sequence(int32 iRowCount) {
    // Clamps a wanted row to the last row: with 3 rows, the 4th-row and 6th-row events both hit
    // row index 2.
    const auto row = [iRowCount](int32 iRow) { return std::min(iRow, iRowCount - 1); };
    return {
        {"click the title of the 1st column: it becomes the only sort key",
         [](const ListBoxOnScreen& box) { box.Click(box.Title(0)); }},
        {"shift-click the title of the 4th column: a further sort key",
         [](const ListBoxOnScreen& box) { box.Click(box.Title(3), ModifierKeys::kExtend); }},
        {"shift-click the title of the 1st column again: that key goes",
         [](const ListBoxOnScreen& box) { box.Click(box.Title(0), ModifierKeys::kExtend); }},
        {"move the mouse onto the right edge of the 2nd column: the resize cursor",
         [](const ListBoxOnScreen& box) { box.Window().MoveMouse(box.RightEdge(1)); }},
        {"drag that edge 40 to the right",
         [](const ListBoxOnScreen& box) {
             const PMPoint edge = box.RightEdge(1);
             box.Drag(edge, {edge + PMPoint(20.0, 0.0), edge + PMPoint(40.0, 0.0)});
         }},
        {"drag the title of the 3rd column onto the 1st: it moves in front",
         [](const ListBoxOnScreen& box) {
             const PMPoint from = box.Title(2);
             box.Drag(from, {from - PMPoint(5.0, 0.0), box.Title(0, 5.0)});
         }},
        {"click the 2nd row", [row](const ListBoxOnScreen& box) { box.Click(box.Row(row(1))); }},
        {"ctrl-click the 4th row (the notes list selects one row at a time)",
         [row](const ListBoxOnScreen& box) { box.Click(box.Row(row(3)), ModifierKeys::kToggle); }},
        {"shift-click the 6th row",
         [row](const ListBoxOnScreen& box) { box.Click(box.Row(row(5)), ModifierKeys::kExtend); }},
        {"drag over the rows from the 1st to the 3rd: the selection follows",
         [row](const ListBoxOnScreen& box) {
             box.Drag(box.Row(row(0)), {box.Row(row(1)), box.Row(row(2))});
         }},
        {"double-click the 3rd row: its note opens",
         [row](const ListBoxOnScreen& box) { box.DoubleClick(box.Row(row(2))); }},
        {"turn the wheel one step down (the rows all fit) and one to the right",
         [](const ListBoxOnScreen& box) {
             // Per the event's description, (0, -1) is one wheel step down and (-1, 0) one step to
             // the right.
             box.Window().TurnWheel(box.Row(0), PMPoint(0.0, -1.0));
             box.Window().TurnWheel(box.Row(0), PMPoint(-1.0, 0.0));
         }},
        {"press the down arrow",
         [](const ListBoxOnScreen& box) { box.Window().PressKey(kVirtualDownArrowKey); }},
        {"press the up arrow twice",
         [](const ListBoxOnScreen& box) {
             box.Window().PressKey(kVirtualUpArrowKey);
             box.Window().PressKey(kVirtualUpArrowKey);
         }},
        {"press Escape: the list gives up the key focus",
         [](const ListBoxOnScreen& box) { box.Window().PressKey(kVirtualEscapeKey); }},
    };
}

// %g prints whole widths without decimals, for example 120 rather than 120.000000.
std::string Number(PMReal iValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(iValue));
    return text;
}

void PrintState(DemoContext& context, const ListBoxOnScreen& box) {
    std::vector<SCListBoxSortSpec> keys;
    box.Attributes()->GetSortSpecs(&keys);
    context.out << "    sort keys:";
    for (const SCListBoxSortSpec& key : keys)
        context.out << ' ' << ColumnName(key.columnID) << (key.ascending ? " ascending" : " descending")
                    << (&key == &keys.back() ? "" : ",");
    context.out << (keys.empty() ? " none\n" : "\n");

    context.out << "    columns:";
    for (uint64 column : box.Columns())
        context.out << ' ' << ColumnName(column) << ' ' << Number(box.Width(column));
    context.out << '\n';

    std::vector<int32> selected;
    box.Controller()->GetSelectedRows(&selected);
    context.out << "    selected rows:";
    for (int32 row : selected)
        context.out << ' ' << row + 1;
    context.out << (selected.empty() ? " none\n" : "\n");

    const InterfacePtr<IPanorama> panorama(box.ListBox());
    const InterfacePtr<IKeyFocus> keyFocus(context.host.GetHostBoss(host::kApplicationBoss));
    const InterfacePtr<IEventHandler> handler(box.ListBox());
    // GetScrollOffset_neg is negated to print how far the content is scrolled; without a panorama
    // the offset is zero.
    const PMPoint offset = panorama ? -panorama->GetScrollOffset_neg() : PMPoint();
    context.out << "    scrolled right by " << Number(offset.X()) << ", down by " << Number(offset.Y())
                << "; cursor: "
                << (box.Window().CurrentCursor().cursorID == kResizeColumnCursor ? "resize" : "the host's")
                << "; key focus: "
                << (keyFocus && keyFocus->GetKeyFocusHolder() == handler.get() ? "the list" : "elsewhere")
                << "; notes opened so far: " << context.host.OpenDocuments().Navigation().opened.size()
                << '\n';
}

} // namespace

void ListBoxInputStep::Run(DemoContext& context) {
    // Built once, but every point is recomputed from the current widths and order, so later events
    // see the columns earlier events moved or resized.
    const ListBoxOnScreen box(context, mWidgets);
    const int32 rowCount = box.Controller()->CountRows();
    // A closed panel or an empty list ends the step without an error, since there is nothing to
    // click.
    if (!box.IsOpen() || rowCount < 1) {
        context.out << (box.IsOpen() ? "the notes list shows no rows" : "the notes panel is closed")
                    << ": nothing to drive\n";
        return;
    }
    PanelRowsTable shown = PanelRowsTable::Read(context, mWidgets);
    const std::vector<InputEvent> sequence = Sequence(rowCount);
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        const InputEvent& event = sequence[index];
        context.out << '[' << index + 1 << "] " << event.description << '\n';
        event.perform(box);
        // An idle step with no extra host time lets work the event left for idle time finish
        // before the state is read.
        context.host.RunIdle(0);
        PrintState(context, box);
        const PanelRowsTable now = PanelRowsTable::Read(context, mWidgets);
        // Comparing with the previous table prints the rows only when an event changed what the
        // list shows.
        if (!now.ShowsTheSameAs(shown)) {
            context.out << "    the rows now stand in this order:\n";
            now.Print(context.out);
        }
        shown = now;
        if (!mPicture.empty()) {
            const std::string number = std::to_string(index + 1);
            // Event numbers are padded to two digits: the 3rd event gives "-input-03" and the 12th
            // gives "-input-12".
            const std::string suffix = "-input-" + std::string(number.size() < 2 ? "0" : "") + number;
            PanelPictureStep(mWidgets.panel, PictureWithSuffix(mPicture, suffix.c_str())).Run(context);
        }
    }
}
