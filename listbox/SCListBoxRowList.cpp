#include "listbox/SCListBoxRowList.h"

#include <iterator>
#include <utility>

void SCListBoxRowList::Insert(int32 iIndex, SCListBoxRow iRow) {
    uint32 slot = 0;
    if (mFreeSlots.empty()) {
        slot = static_cast<uint32>(mPool.size());
        mPool.push_back(std::move(iRow));
    } else {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
        mPool[slot] = std::move(iRow);
    }
    if (mBlocks.empty() || (iIndex == mSize && mBlocks.back().size() >= kMaxBlockRows)) {
        mBlocks.emplace_back();
        mBlockStarts.push_back(mSize);
    }
    const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iIndex);
    // An index at the end goes into the last block, which may start at it.
    const auto block = iIndex == mSize
                           ? mBlocks.size() - 1
                           : static_cast<std::size_t>(std::distance(mBlockStarts.begin(), after) - 1);
    std::vector<uint32>& slots = mBlocks[block];
    slots.insert(slots.begin() + (iIndex - mBlockStarts[block]), slot);
    ++mSize;
    if (slots.size() > kMaxBlockRows) {
        const auto half = slots.begin() + static_cast<std::ptrdiff_t>(slots.size() / 2);
        std::vector<uint32> back(half, slots.end());
        slots.erase(half, slots.end());
        mBlocks.insert(mBlocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(back));
        mBlockStarts.insert(mBlockStarts.begin() + static_cast<std::ptrdiff_t>(block) + 1, 0);
    }
    RenumberBlocksFrom(block);
}

void SCListBoxRowList::Erase(int32 iIndex) {
    const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iIndex);
    const auto block = static_cast<std::size_t>(std::distance(mBlockStarts.begin(), after) - 1);
    std::vector<uint32>& slots = mBlocks[block];
    const auto at = slots.begin() + (iIndex - mBlockStarts[block]);
    mPool[*at] = SCListBoxRow{};
    mFreeSlots.push_back(*at);
    slots.erase(at);
    --mSize;
    if (slots.empty()) {
        mBlocks.erase(mBlocks.begin() + static_cast<std::ptrdiff_t>(block));
        mBlockStarts.erase(mBlockStarts.begin() + static_cast<std::ptrdiff_t>(block));
    }
    RenumberBlocksFrom(block);
}

void SCListBoxRowList::Assign(std::vector<SCListBoxRow> iRows) {
    Clear();
    mSize = static_cast<int32>(iRows.size());
    mPool = std::move(iRows);
    // Blocks half full, so that the next rows put in between do not split them at once.
    constexpr auto kFill = static_cast<int32>(kMaxBlockRows / 2);
    for (int32 first = 0; first < mSize; first += kFill) {
        std::vector<uint32>& slots = mBlocks.emplace_back();
        for (int32 slot = first; slot < std::min(mSize, first + kFill); ++slot)
            slots.push_back(static_cast<uint32>(slot));
        mBlockStarts.push_back(first);
    }
}

void SCListBoxRowList::Clear() {
    mPool.clear();
    mFreeSlots.clear();
    mBlocks.clear();
    mBlockStarts.clear();
    mSize = 0;
}

uint32 SCListBoxRowList::SlotAt(int32 iIndex) const {
    const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iIndex);
    const auto block = static_cast<std::size_t>(std::distance(mBlockStarts.begin(), after) - 1);
    return mBlocks[block][static_cast<std::size_t>(iIndex - mBlockStarts[block])];
}

void SCListBoxRowList::RenumberBlocksFrom(std::size_t iBlock) {
    int32 start = iBlock == 0 ? 0 : mBlockStarts[iBlock - 1] + static_cast<int32>(mBlocks[iBlock - 1].size());
    for (std::size_t block = iBlock; block < mBlocks.size(); ++block) {
        mBlockStarts[block] = start;
        start += static_cast<int32>(mBlocks[block].size());
    }
}
