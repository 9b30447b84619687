#pragma once

#include "runtime/graphics/ports/HostViewPort.h"
#include "runtime/graphics/ports/WindowPort.h"
#include "sdk/graphics/PMRGBColor.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace host {

// A view port that paints a picture of width x height pixels through cairo and writes it as a PNG or
// an SVG file, so that a person can look at what views draw. As a window's port it gets a panel's views
// painted into it:
//
//   host::PicturePort port(300, 200);
//   window.SetPort(&port);
//   panel->ForceRedraw(nullptr, kTrue);   // or Invalidate and the window's paint step
//   port.WritePNG("panel.png");
//
// Every pixel starts in the sentinel colour, so what nobody paints shows. Rectangles fill their area;
// StrokeRect paints the band of the line width just inside the rectangle; a stroked path paints the band
// of the line width right of and below its points, its ends included, so a 1-wide line from (x, 0) to
// (x, 9) covers the pixels of column x, rows 0 to 9 (Stroke empties the path). Text is DejaVu Sans Mono
// scaled to the font's advance, each UTF-16 unit in its own advance. Art (icons) is a grey box of its
// size, 128 or 192 dimmed: the stand-in's resources hold no pixels. Images are drawn by their samples
// per pixel (1 grey, 2 grey and alpha, 3 RGB, 4 RGB and alpha).
class PicturePort : public HostViewPort, public WindowPort {
public:
    // Magenta, which no look of the host uses.
    static constexpr PMRGBColor kSentinel{1.0, 0.0, 1.0};

    // Sides from 1 to 32767; others throw std::invalid_argument.
    PicturePort(int32 width, int32 height);
    ~PicturePort();

    IViewPort* ViewPort() override { return this; }
    // Where the drawing that follows lands: its point (0, 0) at the content origin and nothing outside
    // the clip's rectangles, both in the picture's pixels (window coordinates); the region is read, not
    // kept. The paint step places each view before it calls Draw. At first the origin is (0, 0) and
    // nothing is clipped. The placement is not part of the graphics state.
    void PlaceView(const PMPoint& contentOrigin, HRGN clip) override;

    int32 Width() const;
    int32 Height() const;
    // Throw std::runtime_error naming the file when it cannot be written.
    void WritePNG(const std::filesystem::path& file) const;
    void WriteSVG(const std::filesystem::path& file) const;

    // Unbalanced restores are ignored.
    void SaveState() override;
    void RestoreState() override;
    void SetRGBColor(PMReal red, PMReal green, PMReal blue) override;
    void SetGray(PMReal gray) override;
    void SetLineWidth(PMReal width) override;
    void FillRect(const PMRect& rect) override;
    void StrokeRect(const PMRect& rect) override;
    void NewPath() override;
    void MoveTo(PMReal x, PMReal y) override;
    void LineTo(PMReal x, PMReal y) override;
    void Stroke() override;
    void ShowText(PMReal x, PMReal y, const PMString& text, const InterfaceFontInfo& font) override;
    // An image record that cannot be read (no pixels, rows shorter than its width, 1 to 4 samples per
    // pixel) throws std::invalid_argument; a matrix that maps it onto nothing draws nothing.
    void DrawImage(const ImageRecord& image, const PMMatrix& matrix) override;
    void DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) override;

private:
    struct PathPoint {
        bool startsLine;
        PMPoint point;
    };
    struct GraphicsState {
        PMRGBColor color;
        PMReal lineWidth = 1.0;
        std::vector<PathPoint> path;
    };
    struct Canvas;

    GraphicsState& Current() { return mStates.back(); }
    void UseCurrentColor();

    const int32 mWidth;
    const int32 mHeight;
    std::unique_ptr<Canvas> mCanvas;
    std::vector<GraphicsState> mStates{GraphicsState{}};
};

} // namespace host
