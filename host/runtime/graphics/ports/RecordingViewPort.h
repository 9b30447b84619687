#pragma once

#include "runtime/graphics/ports/GraphicsCall.h"
#include "runtime/graphics/ports/HostViewPort.h"
#include "runtime/graphics/ports/WindowPort.h"

#include <string>
#include <vector>

namespace host {

// A view port that draws nothing and records every call of its graphics port, in order, for tests (and
// for the demo host's printout) to compare. Besides the references (HostViewPort) it counts how deep the
// saved graphics states are, so an unbalanced save shows up too. Built with false it has no graphics port.
// As a window's port it records where the paint step places each view: "PlaceView 30 40 30 40 80 60"
// (the content origin, then the edges of each rectangle of the clip).
class RecordingViewPort : public HostViewPort, public WindowPort {
public:
    using HostViewPort::HostViewPort;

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
    void DrawImage(const ImageRecord& image, const PMMatrix& matrix) override;
    void DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) override;

    IViewPort* ViewPort() override { return this; }
    void PlaceView(const PMPoint& contentOrigin, HRGN clip) override;

    const std::vector<GraphicsCall>& Calls() const { return mCalls; }
    // Each call's ToString.
    std::vector<std::string> Texts() const;
    void Clear() { mCalls.clear(); }

    // Saved states not restored yet (negative after more restores than saves).
    int SavedStates() const { return mSavedStates; }

private:
    void Record(std::string operation, std::vector<PMReal> numbers = {});

    int mSavedStates = 0;
    std::vector<GraphicsCall> mCalls;
};

} // namespace host
