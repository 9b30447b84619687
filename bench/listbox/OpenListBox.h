#pragma once

#include "listbox/PCSCListBoxContent.h"
#include "runtime/Host.h"
#include "runtime/graphics/ports/CountingViewPort.h"
#include "runtime/windows/Window.h"

class IControlView;
class IPanorama;
class ISCListBoxAttributes;
class ISCListBoxController;

namespace qlry_bench {

// Rows 19.0 apart (row height 20.0): 30 rows fill the list box's 570.0 below the 18.0 of its title strip.
inline constexpr int kScreenRows = 30;
inline constexpr PMReal kRowPitch = 19.0;
inline constexpr PMReal kRowsViewHeight = 570.0;

// Rows in the list of the floors whose goal is flat: there a step or gesture costs what it must cost in a
// list of any length.
inline constexpr int32 kShortList = 1000;

// Rows that fill each cell with one colour: the least a content can draw.
class FilledContent : public PCSCListBoxContent {
public:
    explicit FilledContent(int32 iRows) : PCSCListBoxContent(PMString("bench")), mRows(iRows) {}

    int32 Compare(int32, int32, const std::vector<SCListBoxSortSpec>&) override { return 0; }
    int32 CountRows() override { return mRows; }
    void DrawCell(IGraphicsContext* iGraphicsContextP, const PMRect& iCell, int32, uint64, uint16, uint16,
                  uint16, uint8, ISCListBoxController*, IListBoxUtils*) override;

private:
    int32 mRows;
};

// An open panel with one list box of the kit (five visible columns 100.0 wide, no scroll bars) showing iRows
// rows, one screen of 30 rows high, painted into a port that only counts. Its window takes input.
class OpenListBox {
public:
    explicit OpenListBox(int32 iRows);
    ~OpenListBox();
    OpenListBox(const OpenListBox&) = delete;
    OpenListBox& operator=(const OpenListBox&) = delete;

    // Shows the screen whose first row is iRow.
    void ScrollToRow(int32 iRow);
    void Paint();
    uint64 Fills() const { return mPort.Calls(host::CountingViewPort::Operation::kFillRect); }
    // The rows view's panorama, held by the list box.
    IPanorama* Panorama() const;
    // Shows the content's rows in place of the filled ones (null: the filled ones again). The caller keeps
    // the content alive while it is shown.
    void ShowContent(PCSCListBoxContent* iContentP);
    // Held by the list box.
    ISCListBoxController* Controller() const;
    ISCListBoxAttributes* Attributes() const;
    // The window of the panel, which takes the user's input (the list box's event handlers, tracker and
    // title strip's cursor provider are the kit's).
    host::Window& Window() const;
    // Screen points: the middle of a row (as it lies now), a point of the title strip at a content x.
    PMPoint RowPoint(int32 iRow) const;
    PMPoint TitlePoint(PMReal iX) const;
    // A click of its own (no double-click with the one before).
    void Click(const PMPoint& iScreenPoint, host::ModifierKeys iModifiers = host::ModifierKeys::kNone);

private:
    host::Host mHost;
    FilledContent mContent;
    host::CountingViewPort mPort;
    IControlView* mView = nullptr; // held by the panel
};

} // namespace qlry_bench
