#pragma once

#include "sdk/base/PMTypes.h"

// A range of text indexes [start, end) and the side the caret leans to at an empty range: backward to
// the character before it or forward to the one after.
class RangeData {
public:
    enum class Lean : int32 { kLeanBackward = 0, kLeanForward = 1 };

    constexpr RangeData(int32 start, int32 end, Lean lean)
        : mStart(start < end ? start : end), mEnd(start < end ? end : start), mLean(lean) {}

    constexpr int32 Start() const { return mStart; }
    constexpr int32 End() const { return mEnd; }
    constexpr int32 Length() const { return mEnd - mStart; }
    constexpr Lean GetLean() const { return mLean; }
    // The range kept within [0, length].
    constexpr RangeData ClippedTo(int32 length) const {
        const auto clip = [length](int32 index) { return index < 0 ? 0 : (index > length ? length : index); };
        return RangeData(clip(mStart), clip(mEnd), mLean);
    }

    constexpr bool operator==(const RangeData&) const = default;

private:
    int32 mStart;
    int32 mEnd;
    Lean mLean;
};
