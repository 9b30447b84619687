#pragma once

#include "sdk/base/IDSpaces.h"

#include <ostream>
#include <string>
#include <vector>

namespace host {
class Host;
}

// The notes panel's list as its user sees it: the column titles and, per row in the order the list box
// shows them, the text each visible cell draws (a text cut to its column ends in "..."), read by drawing
// each cell into a recording port. The count text beside it.
struct PanelRowsTable {
    std::vector<std::string> titles;
    std::vector<std::vector<std::string>> rows;
    std::string countText;

    // The list box and the count text of the open panel; std::runtime_error when either is missing.
    static PanelRowsTable Read(host::Host& iHost, WidgetID iPanel, WidgetID iListBox, WidgetID iCountText);

    // The rows as a table in columns, a line per row, each led by its number.
    void Print(std::ostream& out) const;
    // One line per row: how many rows went or came and which.
    static void PrintDifference(std::ostream& out, const PanelRowsTable& before, const PanelRowsTable& after);
};
