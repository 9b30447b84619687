#pragma once

#include "DemoStep.h"
#include "PanelRowsTable.h"

// Selects the first row of the notes panel's list, as a click does, and prints where the caret went and
// the notes the host was asked to open; then double-clicks it and prints the note opened.
class SelectNoteRowStep : public DemoStep {
public:
    explicit SelectNoteRowStep(NotesPanelWidgets widgets) : mWidgets(widgets) {}

    const char* Title() const override { return "select a row of the notes list"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
};

// Puts the caret into the text of another note by the author of the note at the caret (the first in the
// document's order), as a click into the document does, and prints the row of the list that became selected.
class MoveCaretIntoNoteStep : public DemoStep {
public:
    explicit MoveCaretIntoNoteStep(NotesPanelWidgets widgets) : mWidgets(widgets) {}

    const char* Title() const override { return "move the caret into another note"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
};
