#pragma once

#include "sdk/base/IDSpaces.h"
#include "sdk/base/PMTypes.h"

#include <ostream>
#include <string>
#include <vector>

struct DemoContext;

// The notes panel's widgets that the demo reads and drives.
struct NotesPanelWidgets {
    WidgetID panel;
    WidgetID listBox;
    WidgetID countText;
    WidgetID storyFilter;
};

// The notes panel's columns by ID, as its user knows them: "author", "excerpt", ...
std::string ColumnName(uint64 iColumn);

// The notes panel's list as its user sees it: the column titles and, per row in view (wholly or in part) in
// the order the list box shows them, the text each visible cell draws (a text cut to its column ends in
// "..."), read by drawing each cell into a recording port; how many rows the list holds besides, out of view;
// the count text beside it. Rows out of view are not read: a list of any length costs what one screen does.
struct PanelRowsTable {
    std::vector<std::string> titles;
    // The rows in view; the first is the list's row firstRow.
    std::vector<std::vector<std::string>> rows;
    int32 firstRow = 0;
    // All the list's rows, in view or not.
    int32 rowCount = 0;
    std::string countText;

    // The list box and the count text of the open panel; std::runtime_error when either is missing.
    static PanelRowsTable Read(DemoContext& context, const NotesPanelWidgets& widgets);

    // Whether the list's row (counted from 0) is in view, so that Line can tell its cells.
    bool Shows(int32 iListRow) const;
    // A row's cells on one line, "Bruno | Hello world | 12/2/26 8:00 AM | ...".
    std::string Line(int32 iListRow) const;
    // The same rows at the same place in a list of the same length.
    bool ShowsTheSameAs(const PanelRowsTable& other) const;

    // The rows in view as a table in columns, a line per row, each led by its number in the list, and how
    // many rows lie above and below the view.
    void Print(std::ostream& out) const;
    // How many of the rows in view went or came and which, and how many rows the list held and holds.
    static void PrintDifference(std::ostream& out, const PanelRowsTable& before, const PanelRowsTable& after);
};
