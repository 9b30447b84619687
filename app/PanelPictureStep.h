#pragma once

#include "DemoStep.h"

#include "sdk/base/IDSpaces.h"

#include <filesystem>

// Paints an open panel, as the host paints its window, into a picture of the window's size and writes it
// to the file: SVG for a name ending in .svg, PNG otherwise. A file that cannot be written fails the step
// with a message that names it.
class PanelPictureStep : public DemoStep {
public:
    PanelPictureStep(WidgetID panel, std::filesystem::path file) : mPanel(panel), mFile(std::move(file)) {}

    const char* Title() const override { return "paint the notes panel into a picture"; }
    void Run(DemoContext& context) override;

private:
    WidgetID mPanel;
    std::filesystem::path mFile;
};

// The picture file's name with a suffix before its extension: "panel.png", "-filtered" gives
// "panel-filtered.png".
std::filesystem::path PictureWithSuffix(const std::filesystem::path& file, const char* suffix);
