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

// The notes panel's list as its user sees it: the column titles and, per row in the order the list box
// shows them, the text each visible cell draws (a text cut to its column ends in "..."), read by drawing
// each cell into a recording port. The count text beside it.
struct PanelRowsTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    std::string countText;

    // The list box and the count text of the open panel; std::runtime_error when either is missing.
    static PanelRowsTable Read(DemoContext& context, const NotesPanelWidgets& widgets);

    // A row's cells on one line, "Bruno | Hello world | 12/2/26 8:00 AM | ...".
    std::string Line(std::size_t iRow) const;

    // The rows as a table in columns, a line per row, each led by its number.
    void Print(std::ostream& out) const;
    // One line per row: how many rows went or came and which.
    static void PrintDifference(std::ostream& out, const PanelRowsTable& before, const PanelRowsTable& after);
};
