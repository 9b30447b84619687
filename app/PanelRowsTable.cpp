/*
 * Reads what the notes panel's list box shows into a PanelRowsTable and prints such tables and
 * their differences for a terminal. Read asks for the visible columns and the range of rows in
 * view, then draws each cell into a recording port and keeps the text it drew. While one column's
 * cells are drawn, OneWideColumn makes that column wide and the others narrow, so the text comes
 * back whole; the user's widths are restored after each column. Only rows in view are read, so
 * firstRow and rowCount place them within the whole list. Print and PrintDifference work on the
 * collected strings alone.
 */
#include "PanelRowsTable.h"

#include "DemoContext.h"
#include "PanelWidget.h"

#include "listbox/ISCListBoxAttributes.h"
#include "listbox/ISCListBoxController.h"
#include "runtime/base/HexID.h"
#include "runtime/graphics/ports/RecordingViewPort.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/widgets/IControlView.h"
#include "sdk/widgets/ITextControlData.h"

#include <algorithm>
#include <iomanip>
#include <stdexcept>
#include <unordered_map>

namespace {

// What a cell drew as text: its ShowText calls, joined.
std::string CellText(ISCListBoxController* iControllerP, int32 iRow, uint64 iColumn) {
    // Drawing goes to a recording port, so nothing shows on screen.
    host::RecordingViewPort port;
    AGMGraphicsContextWith context(port.AsViewPort(), nullptr, nullptr);
    iControllerP->DrawRow(&context, iRow, iColumn);
    std::string text;
    // Text runs are joined in drawing order, so a cell drawn as several runs comes back as one
    // string.
    for (const host::GraphicsCall& call : port.Calls()) {
        if (call.text)
            text += call.text->utf8;
    }
    return text;
}

// While it lives, one column is wide enough for any text and the others before it as narrow as they may
// be, so that the column's cells stand in view and draw their text whole rather than cut to the column;
// the widths the user gave come back at the end.
class OneWideColumn {
public:
    OneWideColumn(ISCListBoxAttributes* iAttributesP, const std::vector<uint64>& iColumns, uint64 iWide)
        : mAttributesP(iAttributesP) {
        for (uint64 column : iColumns) {
            PMReal width = 0.0;
            PMReal narrowest = 0.0;
            mWidths.emplace_back(column, mAttributesP->GetColumnWidth(width, column, kUnscaled));
            mAttributesP->SetColumnWidth(
                column,
                column == iWide ? kWide : mAttributesP->GetColumnMinWidth(narrowest, column, kUnscaled),
                kUnscaled);
        }
    }
    ~OneWideColumn() {
        for (const auto& [column, width] : mWidths)
            mAttributesP->SetColumnWidth(column, width, kUnscaled);
    }
    OneWideColumn(const OneWideColumn&) = delete;
    OneWideColumn& operator=(const OneWideColumn&) = delete;

private:
    static constexpr int16 kUnscaled = 0;
    static constexpr PMReal kWide = 4000.0;
    ISCListBoxAttributes* mAttributesP;
    std::vector<std::pair<uint64, PMReal>> mWidths;
};

// Width in characters, counting each UTF-8 sequence once.
std::size_t Width(const std::string& iText) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", two bytes,
    // counts once; a wide character still counts as one.
    return static_cast<std::size_t>(std::count_if(
        iText.begin(), iText.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr std::size_t kTerminalCellWidth = 60;

// The cells, each cut to kTerminalCellWidth characters for a terminal's line.
std::vector<std::vector<std::string>> CutForTerminal(const std::vector<std::vector<std::string>>& iRows) {
    // Works on a copy, so Print can compare the cut cells with the whole ones to tell whether
    // anything was cut.
    std::vector<std::vector<std::string>> cut = iRows;
    for (auto& row : cut) {
        for (std::string& cell : row) {
            if (Width(cell) <= kTerminalCellWidth)
                continue;
            std::size_t characters = 0;
            std::size_t end = 0;
            // Keeps 59 characters and adds "~", giving 60: a 75-character cell prints as its first
            // 59 characters and "~". The inner loop moves past continuation bytes, so a multi-byte
            // character is never split.
            while (end < cell.size() && characters < kTerminalCellWidth - 1) {
                ++characters;
                ++end;
                while (end < cell.size() && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80)
                    ++end;
            }
            cell = cell.substr(0, end) + "~";
        }
    }
    return cut;
}

} // namespace

std::string ColumnName(uint64 iColumn) {
    static const char* const kNames[] = {"author", "excerpt", "created", "article", "modified"};
    // Column IDs 0 to 4 have names; any other ID prints as its number, e.g. "column 7".
    return iColumn < std::size(kNames) ? kNames[iColumn] : "column " + std::to_string(iColumn);
}

PanelRowsTable PanelRowsTable::Read(DemoContext& context, const NotesPanelWidgets& widgets) {
    IControlView* listBox = PanelWidget(context, widgets.panel, widgets.listBox);
    const InterfacePtr<ISCListBoxController> controller(listBox);
    const InterfacePtr<ISCListBoxAttributes> attributes(listBox);
    // Both interfaces are needed: the controller to count and draw rows, the attributes to read
    // and change column widths.
    if (!controller || !attributes)
        throw std::runtime_error("widget " + host::HexID(widgets.listBox) + " is no list box");

    PanelRowsTable table;
    std::vector<uint64> columns;
    attributes->GetVisibleColumnIDs(&columns);
    for (uint64 column : columns)
        table.titles.push_back(ColumnName(column));
    table.rowCount = controller->CountRows();
    // Stays -1 when the list reports no range; the test below then leaves the table without rows.
    int32 first = -1;
    int32 last = -1;
    // wholly is false, so a row only partly in view is read too.
    controller->GetVisibleRowRange(/*wholly=*/kFalse, &first, &last, nullptr);
    if (first >= 0 && last >= first) {
        table.firstRow = first;
        table.rows.resize(static_cast<std::size_t>(last - first + 1));
        for (uint64 column : columns) {
            // One OneWideColumn per column, built and undone on each pass. Rows are filled column
            // by column, so each row's cells end up in the order of the visible columns.
            const OneWideColumn wide(attributes.get(), columns, column);
            for (int32 row = first; row <= last; ++row)
                table.rows[static_cast<std::size_t>(row - first)].push_back(
                    CellText(controller.get(), row, column));
        }
    }
    const InterfacePtr<ITextControlData> count(PanelWidget(context, widgets.panel, widgets.countText));
    // A panel with no count-text widget gives an empty count text.
    table.countText = count ? count->GetString().GetUTF8String() : std::string();
    return table;
}

bool PanelRowsTable::Shows(int32 iListRow) const {
    // True only for rows read in view: with firstRow 3 and 4 rows read, rows 3 to 6.
    return iListRow >= firstRow && iListRow - firstRow < static_cast<int32>(rows.size());
}

std::string PanelRowsTable::Line(int32 iListRow) const {
    std::string line;
    // at() throws for a row outside the read rows; cells are joined with " | ".
    for (const std::string& cell : rows.at(static_cast<std::size_t>(iListRow - firstRow)))
        line += (line.empty() ? "" : " | ") + cell;
    return line;
}

bool PanelRowsTable::ShowsTheSameAs(const PanelRowsTable& other) const {
    // Column titles and the count text are not compared, only the row range and the rows' cells.
    return firstRow == other.firstRow && rowCount == other.rowCount && rows == other.rows;
}

void PanelRowsTable::Print(std::ostream& out) const {
    // Column widths come from the titles and the cut cells, so no column is padded wider than a
    // cut cell needs.
    const std::vector<std::vector<std::string>> shown = CutForTerminal(rows);
    std::vector<std::size_t> widths;
    for (const std::string& title : titles)
        widths.push_back(Width(title));
    for (const auto& row : shown)
        for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], Width(row[i]));
    auto printRow = [&](const std::string& lead, const std::vector<std::string>& cells) {
        out << std::setw(4) << lead;
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i == 0 ? "  " : " | ") << cells[i] << std::string(widths[i] - Width(cells[i]), ' ');
        out << '\n';
    };
    printRow("", titles);
    for (std::size_t i = 0; i < shown.size(); ++i)
        printRow(std::to_string(static_cast<std::size_t>(firstRow) + i + 1), shown[i]);
    if (shown != rows)
        out << "(a cell of more than " << kTerminalCellWidth << " characters is cut here, ending in \"~\")\n";
    // Rows of the list after those in view; rows before them are firstRow.
    const int32 below = rowCount - firstRow - static_cast<int32>(rows.size());
    if (firstRow > 0 || below > 0)
        out << "(" << rows.size() << " of the list's " << rowCount << " rows in view; " << firstRow
            << " above, " << below << " below)\n";
    out << "count text: \"" << countText << "\"\n";
}

void PanelRowsTable::PrintDifference(std::ostream& out, const PanelRowsTable& before,
                                     const PanelRowsTable& after) {
    // Lines counted, not searched for one by one: a row that shows twice must go twice.
    std::vector<std::string> beforeLines;
    // Each line from before adds 1 and each line from after takes 1 away. Rows are matched by
    // their text, not their position, so a row that only moved counts as neither went nor came.
    std::unordered_map<std::string, int32> balance;
    for (std::size_t row = 0; row < before.rows.size(); ++row)
        ++balance[beforeLines.emplace_back(before.Line(before.firstRow + static_cast<int32>(row)))];
    std::vector<std::string> came;
    for (std::size_t row = 0; row < after.rows.size(); ++row) {
        std::string line = after.Line(after.firstRow + static_cast<int32>(row));
        // Below zero, after holds more copies of the line than before did: before A, A, B and
        // after A, C leave C at -1, so C came.
        if (--balance[line] < 0)
            came.push_back(std::move(line));
    }
    std::vector<std::string> went;
    for (std::string& line : beforeLines) {
        // Each copy of a line still in balance goes once: before A, A, B and after A, C report one
        // A and the B as gone.
        if (int32& left = balance[line]; left > 0) {
            --left;
            went.push_back(std::move(line));
        }
    }
    // Both tables held every row of their list, so the counts speak of the whole list, not just
    // the part in view.
    const bool allInView = static_cast<int32>(before.rows.size()) == before.rowCount &&
                           static_cast<int32>(after.rows.size()) == after.rowCount;
    out << (allInView ? "rows" : "rows in view") << " that went: " << went.size()
        << ", rows that came: " << came.size() << " (of " << before.rows.size() << " before, "
        << after.rows.size() << " now";
    if (!allInView)
        out << "; the list held " << before.rowCount << " rows and holds " << after.rowCount;
    out << ")\n";
    for (const std::string& line : went)
        out << "  - " << line << '\n';
    for (const std::string& line : came)
        out << "  + " << line << '\n';
}
