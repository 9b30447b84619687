#include "listbox/views/ListBoxPaintScope.h"

#include "framework/failure/BugAlert.h"

ListBoxPaintState ListBoxPaint;

ListBoxPaintScope::ListBoxPaintScope() {
    if (ListBoxPaint.openScopes == 0)
        ListBoxPaint.failureReported = false;
    ++ListBoxPaint.openScopes;
}

ListBoxPaintScope::~ListBoxPaintScope() {
    --ListBoxPaint.openScopes;
}

void ReportCellPaintFailure(FileTag iTag, SourceLine iLine) {
    if (ListBoxPaint.openScopes != 0) {
        if (ListBoxPaint.failureReported)
            return;
        // Marked before the alert shows: a repaint while it shows is part of this paint.
        ListBoxPaint.failureReported = true;
    }
    BugAlert(iTag, iLine, kBugAlertRecoverable);
}
