#pragma once

#include "DemoStep.h"
#include "PanelRowsTable.h"

#include <array>
#include <string>

// Picks an author in the notes panel's author drop-down (the entry of that name, else the first author)
// and a time window in the date drop-downs (from the second minute listed to the third-to-last), as the
// user picks them, and prints each pick and the rows left. A panel that lists no author picks nothing.
class FilterNotesStep : public DemoStep {
public:
    FilterNotesStep(NotesPanelWidgets widgets, std::string author)
        : mWidgets(widgets), mAuthor(std::move(author)) {}

    const char* Title() const override { return "pick an author and a time window"; }
    void Run(DemoContext& context) override;

    // The entries of the author, from and to drop-downs before the picks (-1: none, or not picked).
    const std::array<int32, 3>& EntriesBefore() const { return mEntriesBefore; }

private:
    NotesPanelWidgets mWidgets;
    std::string mAuthor;
    std::array<int32, 3> mEntriesBefore{-1, -1, -1};
};

// Picks again the entries that the filter step found, so that the filters the session stores are the
// ones it had before the demo's picks.
class RestoreFiltersStep : public DemoStep {
public:
    RestoreFiltersStep(NotesPanelWidgets widgets, const FilterNotesStep& filter)
        : mWidgets(widgets), mFilter(filter) {}

    const char* Title() const override { return "put the filters back"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
    const FilterNotesStep& mFilter;
};
