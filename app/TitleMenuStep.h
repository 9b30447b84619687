#pragma once

#include "DemoStep.h"
#include "PanelRowsTable.h"

#include <filesystem>

// Right-clicks the list box's title strip over the first column, prints the title menu as the host built
// it, hides that column through the menu and shows it again through the next one, printing the rows (and,
// with a picture file, painting them) in between.
class TitleMenuStep : public DemoStep {
public:
    TitleMenuStep(NotesPanelWidgets widgets, std::filesystem::path picture)
        : mWidgets(widgets), mPicture(std::move(picture)) {}
    const char* Title() const override { return "right-click a column title"; }
    void Run(DemoContext& context) override;

private:
    NotesPanelWidgets mWidgets;
    std::filesystem::path mPicture;
};
