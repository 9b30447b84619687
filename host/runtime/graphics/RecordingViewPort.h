#pragma once

#include "runtime/graphics/GraphicsCall.h"
#include "runtime/graphics/WindowPort.h"
#include "sdk/graphics/IGraphicsPort.h"
#include "sdk/graphics/IViewPort.h"

#include <string>
#include <vector>

namespace host {

// A view port that draws nothing and records every call of its graphics port, in order, for tests (and
// for the demo host's printout) to compare. It counts the references it hands out, so a painter that
// keeps one shows up, and how deep the saved graphics states are, so an unbalanced save shows up too.
//
// It lives on the caller's stack: Release never destroys it. A port built without a graphics port
// answers null for interface 5637, as a view port that cannot draw. As a window's port it records where
// the paint step places each view: "PlaceView 30 40 30 40 80 60" (the content origin, then the edges of
// each rectangle of the clip).
class RecordingViewPort : public IViewPort, public IGraphicsPort, public WindowPort {
public:
    explicit RecordingViewPort(bool withGraphicsPort = true);
    RecordingViewPort(const RecordingViewPort&) = delete;
    RecordingViewPort& operator=(const RecordingViewPort&) = delete;

    // IViewPort 5636 and 306 give the view port, 5637 the graphics port.
    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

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
    void DrawImage(const ImageRecord& image, const PMMatrix& matrix) override;
    void DrawArt(const HostArt& art, const PMMatrix& matrix, bool16 dimmed) override;

    IViewPort* ViewPort() override { return this; }
    void PlaceView(const PMPoint& contentOrigin, HRGN clip) override;

    const std::vector<GraphicsCall>& Calls() const { return mCalls; }
    // Each call's ToString.
    std::vector<std::string> Texts() const;
    void Clear() { mCalls.clear(); }

    // References handed out and not given back.
    int References() const { return mReferences; }
    // Saved states not restored yet (negative after more restores than saves).
    int SavedStates() const { return mSavedStates; }

    // The view port as the host hands it to a view or a graphics context.
    IViewPort* AsViewPort() { return this; }

private:
    void Record(std::string operation, std::vector<PMReal> numbers = {});

    const bool mWithGraphicsPort;
    mutable int mReferences = 0;
    int mSavedStates = 0;
    std::vector<GraphicsCall> mCalls;
};

} // namespace host
