/*
 * Finds the open window of a panel, redraws the panel's root view into a picture port the size of
 * its frame, and writes the picture as SVG or PNG depending on the file's extension.
 * PictureWithSuffix derives sibling file names for further pictures of the same run.
 */
#include "PanelPictureStep.h"

#include "DemoContext.h"
#include "WindowPortScope.h"

#include "runtime/base/HexID.h"
#include "runtime/graphics/ports/PicturePort.h"
#include "runtime/windows/Desktop.h"
#include "sdk/widgets/IControlView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

bool NamesAnSVGFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // Lower-cased first, so "PANEL.SVG" also counts as SVG; a name with no extension gives an
    // empty string and so a PNG.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

int32 Pixels(PMReal extent) {
    // Rounds up, so a frame 200.5 wide gives 201 pixels and its last column is not cut off.
    return static_cast<int32>(std::ceil(extent));
}

} // namespace

void PanelPictureStep::Run(DemoContext& context) {
    host::Window* window = context.host.Desktop().Windows().Find(mPanel);
    if (!window)
        throw std::runtime_error("panel " + host::HexID(mPanel) +
                                 " is not open, so there is nothing to paint");
    IControlView* panel = window->Root();
    const PMRect frame = panel->GetFrame();
    host::PicturePort picture(Pixels(frame.Width()), Pixels(frame.Height()));
    {
        // The redraw is inside the painting scope so that it goes to the picture; the scope ends
        // before the file is written.
        const WindowPortScope painting(*window, picture);
        panel->ForceRedraw(nullptr, /*flag=*/kTrue);
    }
    if (NamesAnSVGFile(mFile))
        picture.WriteSVG(mFile);
    else
        picture.WritePNG(mFile);
    context.out << "panel " << host::HexID(mPanel) << " painted, " << picture.Width() << " x "
                << picture.Height() << " pixels, into " << std::filesystem::absolute(mFile).string() << '\n';
}

std::filesystem::path PictureWithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path named = file;
    // Only the file name changes, so the directory stays: "out/panel.png" with "-filtered" gives
    // "out/panel-filtered.png", and a name without an extension gets the suffix at its end.
    named.replace_filename(file.stem().string() + suffix + file.extension().string());
    return named;
}
