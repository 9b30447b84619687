/*
 * Keeps the block order, the free slots and the selected counts in step with the pool. Insert and
 * Erase change one block, split a block that grows past kMaxBlockRows or drop one that empties,
 * then recount the first index of every block from there on. The block and list selected counts
 * change together on every path.
 */
#include "listbox/SCListBoxRowList.h"

#include <iterator>
#include <utility>

void SCListBoxRowList::Insert(int32 iIndex, SCListBoxRow iRow) {
    const int32 selected = iRow.selected != 0 ? 1 : 0;
    uint32 slot = 0;
    // Erased rows leave their slots on the free list, so later inserts reuse them and the pool
    // does not grow.
    if (mFreeSlots.empty()) {
        slot = static_cast<uint32>(mPool.size());
        mPool.push_back(std::move(iRow));
    } else {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
        mPool[slot] = std::move(iRow);
    }
    // A new block is started only for an empty list or an append to a full last block. Example:
    // one block of 512 rows and an insert at 512 opens a block starting at 512. Other inserts go
    // into an existing block and may overfill it.
    if (mBlocks.empty() || (iIndex == mSize && mBlocks.back().size() >= kMaxBlockRows)) {
        mBlocks.emplace_back();
        mBlockStarts.push_back(mSize);
        mBlockSelectedCounts.push_back(0);
    }
    // An index at the end goes into the last block, which may start at it.
    const std::size_t block = iIndex == mSize ? mBlocks.size() - 1 : BlockOf(iIndex);
    std::vector<uint32>& slots = mBlocks[block];
    slots.insert(slots.begin() + (iIndex - mBlockStarts[block]), slot);
    ++mSize;
    mBlockSelectedCounts[block] += selected;
    mSelectedCount += selected;
    // Example: a block that reached 513 slots keeps the first 256, and a new block behind it takes
    // 257 along with their selected count.
    if (slots.size() > kMaxBlockRows) {
        const auto half = slots.begin() + static_cast<std::ptrdiff_t>(slots.size() / 2);
        std::vector<uint32> back(half, slots.end());
        slots.erase(half, slots.end());
        const int32 backSelected = CountSelectedIn(back);
        mBlockSelectedCounts[block] -= backSelected;
        const auto behind = static_cast<std::ptrdiff_t>(block) + 1;
        mBlocks.insert(mBlocks.begin() + behind, std::move(back));
        // Its start is set by RenumberBlocksFrom below.
        mBlockStarts.insert(mBlockStarts.begin() + behind, 0);
        mBlockSelectedCounts.insert(mBlockSelectedCounts.begin() + behind, backSelected);
    }
    RenumberBlocksFrom(block);
}

void SCListBoxRowList::Erase(int32 iIndex) {
    const std::size_t block = BlockOf(iIndex);
    std::vector<uint32>& slots = mBlocks[block];
    const auto at = slots.begin() + (iIndex - mBlockStarts[block]);
    // The counts are lowered before the row is reset, because the reset clears its selected flag.
    if (mPool[*at].selected != 0) {
        --mBlockSelectedCounts[block];
        --mSelectedCount;
    }
    mPool[*at] = SCListBoxRow{};
    mFreeSlots.push_back(*at);
    slots.erase(at);
    --mSize;
    // An empty block is removed so that BlockOf never lands on one. The block index then names the
    // next block, or the end, where the renumbering loop does nothing.
    if (slots.empty()) {
        const auto gone = static_cast<std::ptrdiff_t>(block);
        mBlocks.erase(mBlocks.begin() + gone);
        mBlockStarts.erase(mBlockStarts.begin() + gone);
        mBlockSelectedCounts.erase(mBlockSelectedCounts.begin() + gone);
    }
    RenumberBlocksFrom(block);
}

void SCListBoxRowList::Assign(std::vector<SCListBoxRow> iRows) {
    Clear();
    // Slot i of the pool holds row i, so the blocks list the slots in order.
    mSize = static_cast<int32>(iRows.size());
    mPool = std::move(iRows);
    // Blocks half full, so that the next rows put in between do not split them at once.
    constexpr auto kFill = static_cast<int32>(kMaxBlockRows / 2);
    // Example: 600 rows make blocks of 256, 256 and 88 rows, starting at 0, 256 and 512.
    for (int32 first = 0; first < mSize; first += kFill) {
        std::vector<uint32>& slots = mBlocks.emplace_back();
        for (int32 slot = first; slot < std::min(mSize, first + kFill); ++slot)
            slots.push_back(static_cast<uint32>(slot));
        mBlockStarts.push_back(first);
        mBlockSelectedCounts.push_back(CountSelectedIn(slots));
        mSelectedCount += mBlockSelectedCounts.back();
    }
}

void SCListBoxRowList::Clear() {
    mPool.clear();
    mFreeSlots.clear();
    mBlocks.clear();
    mBlockStarts.clear();
    mBlockSelectedCounts.clear();
    mSize = 0;
    mSelectedCount = 0;
}

bool SCListBoxRowList::SetSelected(int32 iIndex, uint16 iSelected) {
    const std::size_t block = BlockOf(iIndex);
    SCListBoxRow& row = mPool[mBlocks[block][static_cast<std::size_t>(iIndex - mBlockStarts[block])]];
    // Changing a value from 1 to 2 answers true, but the change worked out below is 0, so the
    // counts stay as they are.
    if (row.selected == iSelected)
        return false;
    // Any value other than 0 is selected: only a change between the two moves the counts.
    const int32 change = (iSelected != 0 ? 1 : 0) - (row.selected != 0 ? 1 : 0);
    row.selected = iSelected;
    mBlockSelectedCounts[block] += change;
    mSelectedCount += change;
    return true;
}

uint32 SCListBoxRowList::SlotAt(int32 iIndex) const {
    const std::size_t block = BlockOf(iIndex);
    return mBlocks[block][static_cast<std::size_t>(iIndex - mBlockStarts[block])];
}

std::size_t SCListBoxRowList::BlockOf(int32 iIndex) const {
    // Example: with starts {0, 256, 512}, index 300 finds 512 at position 2, so the row is in
    // block 1. iIndex must lie within the rows.
    const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iIndex);
    return static_cast<std::size_t>(std::distance(mBlockStarts.begin(), after) - 1);
}

int32 SCListBoxRowList::CountSelectedIn(const std::vector<uint32>& iSlots) const {
    int32 count = 0;
    for (uint32 slot : iSlots)
        count += mPool[slot].selected != 0 ? 1 : 0;
    return count;
}

void SCListBoxRowList::RenumberBlocksFrom(std::size_t iBlock) {
    // The block before iBlock is unchanged, so its start plus its size is where iBlock begins.
    int32 start = iBlock == 0 ? 0 : mBlockStarts[iBlock - 1] + static_cast<int32>(mBlocks[iBlock - 1].size());
    for (std::size_t block = iBlock; block < mBlocks.size(); ++block) {
        mBlockStarts[block] = start;
        start += static_cast<int32>(mBlocks[block].size());
    }
}
