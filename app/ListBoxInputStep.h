#pragma once

#include "DemoStep.h"
#include "PanelRowsTable.h"

#include <filesystem>

// Drives the notes panel's list box through its window's input, as a user would: a built-in sequence of
// mouse and key events (sort by a title, add and drop a further key, resize and move columns, click,
// ctrl-click, shift-click and drag over rows, double-click, the wheel, the arrow keys, Escape). After each
// event it prints what the list box shows: the sort keys, the columns in order with their widths, the
// selected rows, the scroll position and who holds the key focus, and the rows whenever their order
// changed. With a picture file, each event's picture goes beside it ("-input-01", ...).
class ListBoxInputStep : public DemoStep {
public:
    ListBoxInputStep(NotesPanelWidgets widgets, std::filesystem::path picture)
        : mWidgets(widgets), mPicture(std::move(picture)) {}

    const char* Title() const override { return "drive the notes list with the mouse and the keys"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
    std::filesystem::path mPicture;
};
