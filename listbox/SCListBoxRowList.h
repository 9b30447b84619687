#pragma once

#include "listbox/SCListBoxRow.h"
#include "sdk/base/PMTypes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// The shown rows in display order. The rows stay where they were put in a pool; the order is a list of pool
// slots in blocks of at most kMaxBlockRows, so that putting a row in or taking one out in the middle of a
// long list moves a few slot numbers of one block and not every row behind it. Any change invalidates the
// references it handed out. Each block counts its selected rows, so that the selected rows of a long list are
// found without reading every row: a row's selected flag changes through SetSelected alone.
class SCListBoxRowList {
public:
    static constexpr std::size_t kMaxBlockRows = 512;

    int32 Size() const { return mSize; }
    // 0 <= iIndex < Size().
    SCListBoxRow& At(int32 iIndex) { return mPool[SlotAt(iIndex)]; }
    const SCListBoxRow& At(int32 iIndex) const { return mPool[SlotAt(iIndex)]; }

    // 0 <= iIndex <= Size(); Size() appends.
    void Insert(int32 iIndex, SCListBoxRow iRow);
    void Erase(int32 iIndex);
    void Assign(std::vector<SCListBoxRow> iRows);
    void Clear();

    // 0 <= iIndex < Size(). Answers whether the flag changed.
    bool SetSelected(int32 iIndex, uint16 iSelected);
    int32 CountSelected() const { return mSelectedCount; }
    // Calls iVisit(index, row) for every selected row, first to last, until it answers false; blocks without
    // a selected row are skipped whole.
    template <class Visit> void ForEachSelected(Visit&& iVisit) const {
        int32 left = mSelectedCount;
        for (std::size_t block = 0; block < mBlocks.size() && left > 0; ++block) {
            if (mBlockSelectedCounts[block] == 0)
                continue;
            int32 index = mBlockStarts[block];
            for (uint32 slot : mBlocks[block]) {
                const SCListBoxRow& row = mPool[slot];
                if (row.selected != 0) {
                    if (!iVisit(index, row))
                        return;
                    --left;
                }
                ++index;
            }
        }
    }

    // Calls iVisit(index, row) for every row, first to last.
    template <class Visit> void ForEach(Visit&& iVisit) const {
        int32 index = 0;
        for (const std::vector<uint32>& block : mBlocks)
            for (uint32 slot : block)
                iVisit(index++, mPool[slot]);
    }
    template <class Visit> void ForEach(Visit&& iVisit) {
        int32 index = 0;
        for (const std::vector<uint32>& block : mBlocks)
            for (uint32 slot : block)
                iVisit(index++, mPool[slot]);
    }
    // Calls iVisit(index, row) for the rows [iFirst, iEnd), which lie within the rows; finds the first by one
    // search and walks on from there.
    template <class Visit> void ForEachIn(int32 iFirst, int32 iEnd, Visit&& iVisit) const {
        if (iFirst >= iEnd)
            return;
        const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iFirst);
        auto block = static_cast<std::size_t>(after - mBlockStarts.begin()) - 1;
        auto slot = static_cast<std::size_t>(iFirst - mBlockStarts[block]);
        for (int32 index = iFirst; index < iEnd; ++index, ++slot) {
            if (slot == mBlocks[block].size()) {
                ++block;
                slot = 0;
            }
            iVisit(index, mPool[mBlocks[block][slot]]);
        }
    }
    // The index of the first row, from the start, for which iTest answers true; -1 when there is none.
    template <class Test> int32 FindFirst(Test&& iTest) const {
        int32 index = 0;
        for (const std::vector<uint32>& block : mBlocks)
            for (uint32 slot : block) {
                if (iTest(mPool[slot]))
                    return index;
                ++index;
            }
        return -1;
    }
    // The same from the end.
    template <class Test> int32 FindLast(Test&& iTest) const {
        int32 index = mSize;
        for (auto block = mBlocks.rbegin(); block != mBlocks.rend(); ++block)
            for (auto slot = block->rbegin(); slot != block->rend(); ++slot) {
                --index;
                if (iTest(mPool[*slot]))
                    return index;
            }
        return -1;
    }
    // The first index in [0, iEnd) for which iGoesBefore(index, row) answers false, iEnd when there is none;
    // the answers must be true up to some index and false from there on. Asks about log2(iEnd) rows: first
    // the first row of the blocks, then within one block. iGoesBefore must not change the rows (it may
    // throw).
    template <class GoesBefore> int32 PartitionPoint(int32 iEnd, GoesBefore&& iGoesBefore) const {
        const auto blocksInRange = static_cast<std::size_t>(
            std::lower_bound(mBlockStarts.begin(), mBlockStarts.end(), iEnd) - mBlockStarts.begin());
        std::size_t low = 0;
        std::size_t high = blocksInRange;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (iGoesBefore(mBlockStarts[middle], mPool[mBlocks[middle].front()]))
                low = middle + 1;
            else
                high = middle;
        }
        if (low == 0)
            return 0;
        const std::size_t block = low - 1;
        const int32 start = mBlockStarts[block];
        int32 first = start + 1;
        int32 last = std::min(iEnd, start + static_cast<int32>(mBlocks[block].size()));
        while (first < last) {
            const int32 middle = first + (last - first) / 2;
            if (iGoesBefore(middle, mPool[mBlocks[block][static_cast<std::size_t>(middle - start)]]))
                first = middle + 1;
            else
                last = middle;
        }
        return first;
    }

private:
    uint32 SlotAt(int32 iIndex) const;
    // The first index of every block from iBlock on, after that block changed.
    void RenumberBlocksFrom(std::size_t iBlock);
    std::size_t BlockOf(int32 iIndex) const;
    int32 CountSelectedIn(const std::vector<uint32>& iSlots) const;

    std::vector<SCListBoxRow> mPool;
    std::vector<uint32> mFreeSlots;
    std::vector<std::vector<uint32>> mBlocks;
    // The index of each block's first row.
    std::vector<int32> mBlockStarts;
    // The number of selected rows of each block.
    std::vector<int32> mBlockSelectedCounts;
    int32 mSize = 0;
    int32 mSelectedCount = 0;
};
