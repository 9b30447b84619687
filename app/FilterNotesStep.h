#pragma once

#include "DemoStep.h"

#include "sdk/base/IDSpaces.h"

#include <string>

// Picks an author in the notes panel's author drop-down (the entry of that name, else the first author)
// and a time window in the date drop-downs (from the second minute listed to the third-to-last), as the
// user picks them, and prints each pick and the rows left.
class FilterNotesStep : public DemoStep {
public:
    FilterNotesStep(WidgetID panel, std::string author) : mPanel(panel), mAuthor(std::move(author)) {}

    const char* Title() const override { return "pick an author and a time window"; }
    void Run(DemoContext& context) override;

private:
    WidgetID mPanel;
    std::string mAuthor;
};
