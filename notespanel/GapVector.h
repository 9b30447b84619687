#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// A vector whose erasures in a sweep cost the elements between them, not every element behind each one: an
// erased element leaves a gap that the next erasure moves to its own place, taking the elements in between
// across it. A rebuild that erases k of n rows from the last to the first moves each kept row once, where
// erasing from a plain vector moves the rows behind every erased one, O(k n). Indices are those of a plain
// vector without the erased elements; an append closes the gap first.
template <class T> class GapVector {
public:
    std::size_t Size() const { return mItems.size() - mGapSize; }
    T& At(std::size_t iIndex) { return mItems[Physical(iIndex)]; }
    const T& At(std::size_t iIndex) const { return mItems[Physical(iIndex)]; }

    // Room for that many elements: appending up to them moves none (the gap closes in place).
    void Reserve(std::size_t iSize) { mItems.reserve(iSize); }
    void Append(T iItem) {
        CloseGap();
        mItems.push_back(std::move(iItem));
    }
    // iIndex < Size(); the elements behind it move one index down.
    void Erase(std::size_t iIndex) {
        // What stood there joins the gap; it is let go now, not when the gap closes.
        mItems[Physical(iIndex)] = T{};
        if (mGapSize > 0 && iIndex < mGapBegin) {
            // The gap moves down: the elements between go behind it.
            std::move_backward(mItems.begin() + static_cast<std::ptrdiff_t>(iIndex + 1),
                               mItems.begin() + static_cast<std::ptrdiff_t>(mGapBegin),
                               mItems.begin() + static_cast<std::ptrdiff_t>(mGapBegin + mGapSize));
        } else if (mGapSize > 0) {
            // The gap moves up: the elements between go in front of it.
            const auto first = mItems.begin() + static_cast<std::ptrdiff_t>(mGapBegin + mGapSize);
            std::move(first, first + static_cast<std::ptrdiff_t>(iIndex - mGapBegin),
                      mItems.begin() + static_cast<std::ptrdiff_t>(mGapBegin));
        }
        mGapBegin = iIndex;
        ++mGapSize;
    }
    void Clear() {
        mItems.clear();
        mGapBegin = 0;
        mGapSize = 0;
    }

private:
    std::size_t Physical(std::size_t iIndex) const { return iIndex < mGapBegin ? iIndex : iIndex + mGapSize; }
    void CloseGap() {
        if (mGapSize == 0)
            return;
        const auto gap = mItems.begin() + static_cast<std::ptrdiff_t>(mGapBegin);
        mItems.erase(gap, gap + static_cast<std::ptrdiff_t>(mGapSize));
        mGapSize = 0;
    }

    std::vector<T> mItems;
    // The gap: mGapSize moved-from elements from mGapBegin on.
    std::size_t mGapBegin = 0;
    std::size_t mGapSize = 0;
};
