#pragma once

#include "DemoStep.h"

#include "PanelRowsTable.h"

// Prints the panel's rows in the order the list box shows them, and its count text.
class PanelRowsStep : public DemoStep {
public:
    explicit PanelRowsStep(NotesPanelWidgets widgets) : mWidgets(widgets) {}
    const char* Title() const override { return "list the notes panel's rows"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
};

// Edits the text of the front document's first note through the host's editing command, runs one idle
// step and shows what reached the panel and which of its rows changed.
class EditNoteStep : public DemoStep {
public:
    explicit EditNoteStep(NotesPanelWidgets widgets) : mWidgets(widgets) {}
    const char* Title() const override { return "edit a note through a command"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
};

// Checks the panel's story-filter box as a user would, shows the rows that went, and unchecks it again.
class StoryFilterStep : public DemoStep {
public:
    explicit StoryFilterStep(NotesPanelWidgets widgets) : mWidgets(widgets) {}
    const char* Title() const override { return "switch the story filter on"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
};
