#pragma once

#include "framework/failure/FileTag.h"
#include "sdk/base/PMTypes.h"

// One paint of a list box. A cell painter that cannot draw its cell (a time whose formatter fails) draws
// it empty and reports the failure once per paint, not once per cell: the report is a modal alert, and
// each cell of each repaint that the alert causes would raise another.
//
// The rows view opens a scope around the whole of each paint (its Draw and its DrawRow): the outermost
// scope starts a paint with nothing reported yet. A scope opened while another is open (the alert repaints
// the list) belongs to the paint that is running, so that repaint reports nothing more. Outside every
// scope each failure is reported.
class ListBoxPaintScope {
public:
    ListBoxPaintScope();
    ~ListBoxPaintScope();
    ListBoxPaintScope(const ListBoxPaintScope&) = delete;
    ListBoxPaintScope& operator=(const ListBoxPaintScope&) = delete;
};

// Reports a cell that could not be drawn as a recoverable bug alert of the unit and line: the first such
// cell of the running paint, or any cell outside a paint.
void ReportCellPaintFailure(FileTag iTag, SourceLine iLine);

// The paints running now: the scopes open, and whether the outermost paint has reported a cell.
struct ListBoxPaintState {
    uint32 openScopes = 0;
    bool failureReported = false;
};
extern ListBoxPaintState ListBoxPaint;
