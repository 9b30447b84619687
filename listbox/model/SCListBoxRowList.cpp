/*
 * Keeps the list box's shown rows in display order: each row stays in one slot of a chunked pool,
 * and the order is kept as blocks of entries that name a slot and the row's stored content row.
 * Insert, Erase and Move go through InsertEntry and EraseEntry on the blocks, and through TakeSlot
 * and FreeSlot on the pool, while the content-row index and the selected counts are kept in step.
 * Assign and Reorder rebuild every block through ReleaseBlocks followed by LayBlocks. Every block
 * change must refresh the shared derived state: block starts, first rows, block numbers and
 * mSlotBlocks. A closed gap is either recorded for translation by mRenumbering, or shifts every
 * entry at once after FinishRenumbering, which must also run before an insert.
 */
#include "listbox/model/SCListBoxRowList.h"

#include <iterator>
#include <utility>

void SCListBoxRowList::Insert(int32 iIndex, SCListBoxRow iRow) {
    // A new row's number is a current one: stored and current numbers must agree from here on.
    FinishRenumbering();
    // The content row is read before iRow is moved into its slot, which leaves iRow moved-from.
    const SCListBoxContentRow contentRow = iRow.contentRow;
    const uint32 slot = TakeSlot(std::move(iRow));
    // The list count is raised here; InsertEntry raises the block's own count from the same pool
    // flag.
    mSelectedCount += SelectedAt(slot);
    mIndex.Add(contentRow, slot);
    InsertEntry(iIndex, {contentRow.contentP, contentRow.row, slot});
}

void SCListBoxRowList::Erase(int32 iIndex) {
    // The entry comes out first and the slot is freed last: SelectedAt reads the pool flag, which
    // FreeSlot resets to 0. No renumbering is finished here, as the entry and the index both hold
    // the stored number.
    const Entry entry = EraseEntry(iIndex);
    mSelectedCount -= SelectedAt(entry.slot);
    mIndex.Remove(entry.ContentRow(), entry.slot);
    FreeSlot(entry.slot);
}

void SCListBoxRowList::Move(int32 iFrom, int32 iTo) {
    if (iFrom == iTo)
        return;
    // EraseEntry lowers mSize first, so iTo counts in the list without the row. The slot and the
    // index stay as they are. Example: rows A B C D with Move(0, 2) give B C A D.
    InsertEntry(iTo, EraseEntry(iFrom));
}

template <class EntryOf> void SCListBoxRowList::LayBlocks(EntryOf&& iEntryOf) {
    // Half full, so that the next rows put in between do not split them at once.
    constexpr auto kFill = static_cast<int32>(kMaxBlockRows / 2);
    // The rows' flags lie scattered over the pool: they are read only when a row is selected.
    const bool countSelected = mSelectedCount > 0;
    int32 selectedCount = 0;
    // Example: with kMaxBlockRows 256, 300 rows lie in blocks starting at 0, 128 and 256, holding
    // 128, 128 and 44 rows.
    for (int32 first = 0; first < mSize; first += kFill) {
        Block& block = *mBlocks.emplace_back(NewBlock());
        // The number must equal the block's place in mBlocks, because IndexOfSlot reads the
        // block's start through it.
        block.number = mBlocks.size() - 1;
        for (int32 index = first; index < std::min(mSize, first + kFill); ++index) {
            const Entry entry = iEntryOf(index);
            block.entries.push_back(entry);
            // mSlotBlocks is indexed by slot and must point at the block that holds the slot, for
            // IndexOfSlot.
            mSlotBlocks[entry.slot] = &block;
            if (countSelected)
                block.selectedCount += SelectedAt(entry.slot);
        }
        mBlockStarts.push_back(first);
        mBlockFirstRows.push_back(block.entries.front().ContentRow());
        selectedCount += block.selectedCount;
    }
    // The count is rebuilt from the blocks; with no selected row every block count stays 0, and so
    // does this one.
    mSelectedCount = selectedCount;
}

void SCListBoxRowList::Assign(std::vector<SCListBoxRow> iRows) {
    Clear();
    // Clear leaves no free slot, so TakeSlot hands out slots 0, 1, 2 in order and row k lies in
    // slot k, as the lambda below assumes. The sum here only decides whether LayBlocks counts per
    // block.
    for (SCListBoxRow& row : iRows)
        mSelectedCount += SelectedAt(TakeSlot(std::move(row)));
    mSize = static_cast<int32>(iRows.size());
    LayBlocks([&](int32 iIndex) {
        const auto slot = static_cast<uint32>(iIndex);
        const SCListBoxContentRow& contentRow = PoolRow(slot).contentRow;
        mIndex.Add(contentRow, slot);
        return Entry{contentRow.contentP, contentRow.row, slot};
    });
}

void SCListBoxRowList::Reorder(const std::vector<int32>& iOrder) {
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(mSize));
    // Gathers the entries in current index order, so that entries[k] is the entry now at index k.
    for (const std::unique_ptr<Block>& block : mBlocks)
        entries.insert(entries.end(), block->entries.begin(), block->entries.end());
    // The entries were copied out first because ReleaseBlocks clears them. They keep their stored
    // numbers, so a pending renumbering stays valid.
    ReleaseBlocks();
    LayBlocks([&](int32 iIndex) {
        return entries[static_cast<std::size_t>(iOrder[static_cast<std::size_t>(iIndex)])];
    });
}

void SCListBoxRowList::Clear() {
    // Resetting each used slot frees its expandedChildKeys; the chunks stay allocated for the next
    // rows.
    for (uint32 slot = 0; slot < mPoolSize; ++slot)
        PoolRow(slot) = SCListBoxRow{};
    mPoolSize = 0;
    mFreeSlots.clear();
    mSlotBlocks.clear();
    ReleaseBlocks();
    mIndex.Clear();
    mRenumbering.Reset();
    mSize = 0;
    mSelectedCount = 0;
}

void SCListBoxRowList::ReleaseBlocks() {
    for (std::unique_ptr<Block>& block : mBlocks) {
        block->entries.clear();
        block->selectedCount = 0;
        mSpareBlocks.push_back(std::move(block));
    }
    mBlocks.clear();
    mBlockStarts.clear();
    mBlockFirstRows.clear();
    // Both name blocks that are gone; 0 holds for any later list.
    mBlockHint = 0;
    mFirstSelectedBlock = 0;
}

bool SCListBoxRowList::SetSelected(int32 iIndex, uint16 iSelected) {
    const std::size_t blockNumber = BlockOf(iIndex);
    Block& block = *mBlocks[blockNumber];
    SCListBoxRow& row =
        PoolRow(block.entries[static_cast<std::size_t>(iIndex - mBlockStarts[blockNumber])].slot);
    // Equal values change nothing. Unequal nonzero values, such as 1 and 2, store the new value
    // with a change of 0.
    if (row.selected == iSelected)
        return false;
    // Any value other than 0 is selected: only a change between the two moves the counts.
    const int32 change = (iSelected != 0 ? 1 : 0) - (row.selected != 0 ? 1 : 0);
    row.selected = iSelected;
    block.selectedCount += change;
    // Only a newly selected row can lie before mFirstSelectedBlock; a deselected row is left for
    // ForEachSelected to skip.
    if (change > 0)
        NoteSelectedIn(blockNumber);
    mSelectedCount += change;
    return true;
}

void SCListBoxRowList::CloseGap(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount) {
    // When CloseGapLater records the gap in the translation, no entry is touched.
    if (iCount <= 0 || CloseGapLater(iContentP, iFirstRow, iCount))
        return;
    FinishRenumbering();
    // Computed in 64 bits so that the sum cannot overflow. Example: deleting rows [3, 5) turns
    // rows 5 to 9 into 3 to 7 and leaves 3 and 4 as they are.
    const int64 firstBehind = int64{iFirstRow} + iCount;
    for (const std::unique_ptr<Block>& block : mBlocks)
        for (Entry& entry : block->entries)
            if (entry.contentP == iContentP && entry.row >= firstBehind) {
                entry.row -= iCount;
                PoolRow(entry.slot).contentRow.row = entry.row;
            }
    // A shifted row can head any block, so every block's first row is refreshed.
    for (std::size_t block = 0; block < mBlocks.size(); ++block)
        mBlockFirstRows[block] = mBlocks[block]->entries.front().ContentRow();
    mIndex.CloseGap(iContentP, iFirstRow, iCount);
}

bool SCListBoxRowList::CloseGapLater(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount) {
    // A negative first row takes the eager path.
    if (iFirstRow < 0)
        return false;
    // Only one content is translated at a time, so another content's pending gaps are applied
    // first.
    if (mRenumbering.IsPending() && mRenumbering.Content() != iContentP)
        FinishRenumbering();
    if (!mRenumbering.IsPending()) {
        const int32 numberEnd = mIndex.MakeDense(iContentP);
        if (numberEnd < 0)
            return false;
        mRenumbering.Start(iContentP, numberEnd);
    }
    // If the check below answers false, a renumbering stays pending without this gap; CloseGap's
    // FinishRenumbering then applies any earlier gaps before the eager shift.
    std::vector<int32> stored;
    mRenumbering.StoredNumbersOf(iFirstRow, iCount, stored);
    // A row still shown inside the gap keeps its number, which then names two rows: only a renumbering
    // can say so.
    for (int32 number : stored)
        if (mIndex.Contains(iContentP, number))
            return false;
    mRenumbering.CloseGaps(stored);
    return true;
}

void SCListBoxRowList::FinishRenumbering() {
    if (!mRenumbering.IsPending())
        return;
    if (mRenumbering.HasClosedGaps()) {
        const PCSCListBoxContent* contentP = mRenumbering.Content();
        // The numbers are indexed by stored row, and until this pass every entry of the content
        // holds its stored number.
        const std::vector<int32> numbers = mRenumbering.CurrentNumbers();
        for (const std::unique_ptr<Block>& block : mBlocks)
            for (Entry& entry : block->entries)
                if (entry.contentP == contentP) {
                    entry.row = numbers[static_cast<std::size_t>(entry.row)];
                    PoolRow(entry.slot).contentRow.row = entry.row;
                }
        for (std::size_t block = 0; block < mBlocks.size(); ++block)
            mBlockFirstRows[block] = mBlocks[block]->entries.front().ContentRow();
        mIndex.Renumber(contentP, numbers);
    }
    // Reset runs even when no gap was closed.
    mRenumbering.Reset();
}

int32 SCListBoxRowList::FindFirst(const SCListBoxContentRow& iContentRow) const {
    int32 first = -1;
    // The index is keyed by stored numbers, so the current content row is translated first. Index
    // order is not slot order, so every slot's index is looked up and the smallest is kept.
    mIndex.ForEachSlot(StoredContentRow(iContentRow), [&](uint32 iSlot) {
        const int32 index = IndexOfSlot(iSlot);
        if (first < 0 || index < first)
            first = index;
    });
    return first;
}

int32 SCListBoxRowList::FindLast(const SCListBoxContentRow& iContentRow) const {
    int32 last = -1;
    mIndex.ForEachSlot(StoredContentRow(iContentRow),
                       [&](uint32 iSlot) { last = std::max(last, IndexOfSlot(iSlot)); });
    return last;
}

std::size_t SCListBoxRowList::BlockOf(int32 iIndex) const {
    // The ends are asked most, without a search: the rows in view at the top, a row appended at the bottom;
    // then the block found last.
    if (mBlockStarts.size() < 2 || iIndex < mBlockStarts[1])
        return 0;
    if (iIndex >= mBlockStarts.back())
        return mBlockStarts.size() - 1;
    if (mBlockHint + 1 < mBlockStarts.size() && mBlockStarts[mBlockHint] <= iIndex &&
        iIndex < mBlockStarts[mBlockHint + 1])
        return mBlockHint;
    // Example: with starts {0, 128, 256, 384} and index 300, upper_bound points at 384, which
    // gives block 2; that block is kept as the hint.
    const auto after = std::upper_bound(mBlockStarts.begin(), mBlockStarts.end(), iIndex);
    mBlockHint = static_cast<std::size_t>(std::distance(mBlockStarts.begin(), after) - 1);
    return mBlockHint;
}

std::unique_ptr<SCListBoxRowList::Block> SCListBoxRowList::NewBlock() {
    // A spare block comes back empty with its reserved room, so reusing it allocates nothing.
    if (mSpareBlocks.empty())
        return std::make_unique<Block>();
    std::unique_ptr<Block> block = std::move(mSpareBlocks.back());
    mSpareBlocks.pop_back();
    return block;
}

const SCListBoxRowList::Entry& SCListBoxRowList::EntryAt(int32 iIndex) const {
    const std::size_t block = BlockOf(iIndex);
    return mBlocks[block]->entries[static_cast<std::size_t>(iIndex - mBlockStarts[block])];
}

uint32 SCListBoxRowList::TakeSlot(SCListBoxRow iRow) {
    uint32 slot = 0;
    if (mFreeSlots.empty()) {
        // The pool is full when mPoolSize reaches the chunks' total room; slot 1024 opens a second
        // chunk.
        if (mPoolSize == mPoolChunks.size() * kPoolChunkRows)
            mPoolChunks.push_back(std::make_unique<SCListBoxRow[]>(kPoolChunkRows));
        slot = mPoolSize++;
        // mSlotBlocks grows with the pool, so every slot, used or free, has an entry. Freed slots
        // are reused last in, first out.
        mSlotBlocks.push_back(nullptr);
    } else {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    }
    PoolRow(slot) = std::move(iRow);
    return slot;
}

void SCListBoxRowList::FreeSlot(uint32 iSlot) {
    // The empty row frees the row's vectors and reads as unselected, so a free slot never adds to
    // a count.
    PoolRow(iSlot) = SCListBoxRow{};
    mSlotBlocks[iSlot] = nullptr;
    mFreeSlots.push_back(iSlot);
}

void SCListBoxRowList::InsertEntry(int32 iIndex, const Entry& iEntry) {
    // A new block opens when there is none, or when an append finds the last block full; it starts
    // at mSize, the index being appended.
    if (mBlocks.empty() || (iIndex == mSize && mBlocks.back()->entries.size() >= kMaxBlockRows)) {
        mBlocks.push_back(NewBlock());
        mBlocks.back()->number = mBlocks.size() - 1;
        mBlockStarts.push_back(mSize);
        mBlockFirstRows.push_back(iEntry.ContentRow());
    }
    // An index at the end goes into the last block, which may start at it.
    const std::size_t blockNumber = iIndex == mSize ? mBlocks.size() - 1 : BlockOf(iIndex);
    Block& block = *mBlocks[blockNumber];
    block.entries.insert(block.entries.begin() + (iIndex - mBlockStarts[blockNumber]), iEntry);
    mSlotBlocks[iEntry.slot] = &block;
    if (SelectedAt(iEntry.slot) != 0) {
        ++block.selectedCount;
        NoteSelectedIn(blockNumber);
    }
    ++mSize;
    // A block of up to kMaxBlockRows entries stays whole, and only the starts behind it move by
    // one.
    if (block.entries.size() <= kMaxBlockRows) {
        mBlockFirstRows[blockNumber] = block.entries.front().ContentRow();
        ShiftBlockStartsBehind(blockNumber, 1);
        return;
    }
    // Example: a block grown to 257 entries keeps the first 128, and the new block takes the other
    // 129.
    const auto half = block.entries.begin() + static_cast<std::ptrdiff_t>(block.entries.size() / 2);
    std::unique_ptr<Block> back = NewBlock();
    back->entries.assign(half, block.entries.end());
    block.entries.erase(half, block.entries.end());
    // The rows' flags are read only when the block holds a selected row: they lie scattered over the pool.
    const bool countSelected = block.selectedCount > 0;
    for (const Entry& entry : back->entries) {
        mSlotBlocks[entry.slot] = back.get();
        if (countSelected)
            back->selectedCount += SelectedAt(entry.slot);
    }
    // The front keeps the rest of the old count, so the two counts add up to what it was.
    block.selectedCount -= back->selectedCount;
    const auto at = static_cast<std::ptrdiff_t>(blockNumber) + 1;
    // Blocks behind the split move up one place, so a first selected block behind it moves too.
    if (mFirstSelectedBlock > blockNumber)
        ++mFirstSelectedBlock;
    mBlocks.insert(mBlocks.begin() + at, std::move(back));
    // These are placeholders until RenumberBlocksFrom recomputes them from the split block on. The
    // starts are unsorted until then, so BlockOf must not run in between.
    mBlockStarts.insert(mBlockStarts.begin() + at, 0);
    mBlockFirstRows.insert(mBlockFirstRows.begin() + at, SCListBoxContentRow{});
    RenumberBlocksFrom(blockNumber);
}

SCListBoxRowList::Entry SCListBoxRowList::EraseEntry(int32 iIndex) {
    const std::size_t blockNumber = BlockOf(iIndex);
    Block& block = *mBlocks[blockNumber];
    const auto at = block.entries.begin() + (iIndex - mBlockStarts[blockNumber]);
    const Entry entry = *at;
    block.entries.erase(at);
    // The flag is read from the pool, whose slot the caller has not yet freed.
    block.selectedCount -= SelectedAt(entry.slot);
    --mSize;
    // An emptied block is dropped rather than kept: RenumberBlocksFrom and the searches read every
    // block's first entry, so no empty block may stay.
    if (block.entries.empty()) {
        const auto blockAt = static_cast<std::ptrdiff_t>(blockNumber);
        if (mFirstSelectedBlock > blockNumber)
            --mFirstSelectedBlock;
        mBlocks.erase(mBlocks.begin() + blockAt);
        mBlockStarts.erase(mBlockStarts.begin() + blockAt);
        mBlockFirstRows.erase(mBlockFirstRows.begin() + blockAt);
        RenumberBlocksFrom(blockNumber);
        return entry;
    }
    mBlockFirstRows[blockNumber] = block.entries.front().ContentRow();
    ShiftBlockStartsBehind(blockNumber, -1);
    return entry;
}

void SCListBoxRowList::ShiftBlockStartsBehind(std::size_t iBlock, int32 iChange) {
    // Eight at a time in a loop of fixed length, which the optimiser turns into vector adds at -O2 (a loop
    // of unknown length it leaves one by one); this runs over hundreds of blocks on every insert.
    constexpr std::size_t kLanes = 8;
    // Example: with 20 blocks behind iBlock, there are two passes of eight and then four single
    // adds.
    int32* start = mBlockStarts.data() + iBlock + 1;
    int32* const end = mBlockStarts.data() + mBlockStarts.size();
    for (; end - start >= static_cast<std::ptrdiff_t>(kLanes); start += kLanes)
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            start[lane] += iChange;
    for (; start != end; ++start)
        *start += iChange;
}

void SCListBoxRowList::RenumberBlocksFrom(std::size_t iBlock) {
    // A block starts where the one before it ends: after a block at 128 with 128 entries, the next
    // starts at 256. When the last block was erased, the loop below runs no pass.
    int32 start = iBlock == 0 || iBlock > mBlocks.size()
                      ? 0
                      : mBlockStarts[iBlock - 1] + static_cast<int32>(mBlocks[iBlock - 1]->entries.size());
    for (std::size_t block = iBlock; block < mBlocks.size(); ++block) {
        mBlocks[block]->number = block;
        mBlockStarts[block] = start;
        // Every kept block is non-empty, so front() has an entry.
        mBlockFirstRows[block] = mBlocks[block]->entries.front().ContentRow();
        start += static_cast<int32>(mBlocks[block]->entries.size());
    }
}

int32 SCListBoxRowList::IndexOfSlot(uint32 iSlot) const {
    // The block comes from mSlotBlocks and its place from its number; only that block's entries
    // are searched.
    const Block& block = *mSlotBlocks[iSlot];
    const auto entry = std::find_if(block.entries.begin(), block.entries.end(),
                                    [&](const Entry& iEntry) { return iEntry.slot == iSlot; });
    return mBlockStarts[block.number] + static_cast<int32>(entry - block.entries.begin());
}
