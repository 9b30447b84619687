#pragma once

#include "runtime/graphics/ports/HostViewPort.h"
#include "runtime/graphics/ports/WindowPort.h"

#include <array>
#include <numeric>

namespace host {

// A view port that draws nothing and only counts its graphics port's calls per operation, allocating
// nothing: the port of benchmarks, where the recording port's line per call would be what is measured.
// As a window's port it ignores where the paint step places each view.
class CountingViewPort : public HostViewPort, public WindowPort {
public:
    enum class Operation {
        kSaveState,
        kRestoreState,
        kSetRGBColor,
        kSetGray,
        kSetLineWidth,
        kFillRect,
        kStrokeRect,
        kNewPath,
        kMoveTo,
        kLineTo,
        kStroke,
        kShowText,
        kDrawImage,
        kDrawArt,
    };
    static constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::kDrawArt) + 1;

    void SaveState() override { Count(Operation::kSaveState); }
    void RestoreState() override { Count(Operation::kRestoreState); }
    void SetRGBColor(PMReal, PMReal, PMReal) override { Count(Operation::kSetRGBColor); }
    void SetGray(PMReal) override { Count(Operation::kSetGray); }
    void SetLineWidth(PMReal) override { Count(Operation::kSetLineWidth); }
    void FillRect(const PMRect&) override { Count(Operation::kFillRect); }
    void StrokeRect(const PMRect&) override { Count(Operation::kStrokeRect); }
    void NewPath() override { Count(Operation::kNewPath); }
    void MoveTo(PMReal, PMReal) override { Count(Operation::kMoveTo); }
    void LineTo(PMReal, PMReal) override { Count(Operation::kLineTo); }
    void Stroke() override { Count(Operation::kStroke); }
    void ShowText(PMReal, PMReal, const PMString&, const InterfaceFontInfo&) override {
        Count(Operation::kShowText);
    }
    void DrawImage(const ImageRecord&, const PMMatrix&) override { Count(Operation::kDrawImage); }
    // Dimmed or not.
    void DrawArt(const HostArt&, const PMMatrix&, bool16) override { Count(Operation::kDrawArt); }

    IViewPort* ViewPort() override { return this; }
    void PlaceView(const PMPoint&, HRGN) override {}

    uint64 Calls(Operation operation) const { return mCalls[static_cast<std::size_t>(operation)]; }
    // Every call of every operation.
    uint64 AllCalls() const { return std::accumulate(mCalls.begin(), mCalls.end(), uint64{0}); }
    void Clear() { mCalls.fill(0); }

private:
    void Count(Operation operation) { ++mCalls[static_cast<std::size_t>(operation)]; }

    std::array<uint64, kOperationCount> mCalls{};
};

} // namespace host
