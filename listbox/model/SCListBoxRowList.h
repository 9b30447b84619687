#pragma once

#include "listbox/model/SCListBoxContentRowIndex.h"
#include "listbox/model/SCListBoxRow.h"
#include "listbox/model/SCListBoxRowRenumbering.h"
#include "sdk/base/PMTypes.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// The shown rows in display order. The rows stay where they were put in a pool; the order is a list of
// entries (a pool slot and the row's content row) in blocks of at most kMaxBlockRows, so that putting a row
// in or taking one out in the middle of a long list moves a few entries of one block and not every row behind
// it, and a search by content row reads the entries alone: the first content row of every block in one array,
// then one block. An index from content row to slots finds a content row's rows without a walk. Each block
// counts its selected rows, so that the selected rows of a long list are found without reading every row: a
// row's selected flag changes through SetSelected alone. Any change invalidates the references it handed
// out.
//
// A content that deletes many of its rows one at a time closes a gap in its row numbers each time. The rows
// behind a gap are not renumbered at once: the entries and the index keep the numbers of the last
// renumbering, and what the list hands out is translated (SCListBoxRowRenumbering) until a change that needs
// the numbers as they are (an insert, a gap that the fast way cannot close) renumbers them all in one pass.
class SCListBoxRowList {
public:
    static constexpr std::size_t kMaxBlockRows = 256;

    SCListBoxRowList() = default;
    SCListBoxRowList(const SCListBoxRowList&) = delete;
    SCListBoxRowList& operator=(const SCListBoxRowList&) = delete;

    int32 Size() const { return mSize; }
    // 0 <= iIndex < Size(). A row's content row changes only through CloseGap and its selected flag only
    // through SetSelected, never through the reference.
    SCListBoxRow& At(int32 iIndex) { return CurrentRow(EntryAt(iIndex)); }
    const SCListBoxRow& At(int32 iIndex) const { return CurrentRow(EntryAt(iIndex)); }
    SCListBoxContentRow ContentRowAt(int32 iIndex) const { return CurrentContentRow(EntryAt(iIndex)); }

    // 0 <= iIndex <= Size(); Size() appends.
    void Insert(int32 iIndex, SCListBoxRow iRow);
    void Erase(int32 iIndex);
    // The row at iFrom goes to index iTo of the list without it (0 <= iTo < Size()).
    void Move(int32 iFrom, int32 iTo);
    void Assign(std::vector<SCListBoxRow> iRows);
    // Puts the rows in a new order: iOrder[k] is the index of the row that goes to index k, each index once.
    // Only the entries move: every row keeps its slot, so a re-sort copies no row and leaves the index from
    // content row to slots as it is.
    void Reorder(const std::vector<int32>& iOrder);
    void Clear();
    // The content deleted its rows [iFirstRow, iFirstRow + iCount): the rows of the content behind them are
    // numbered iCount lower; rows inside the run keep their numbers.
    void CloseGap(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount);

    // 0 <= iIndex < Size(). Answers whether the flag changed.
    bool SetSelected(int32 iIndex, uint16 iSelected);
    int32 CountSelected() const { return mSelectedCount; }
    // Calls iVisit(index, row) for every selected row, first to last, until it answers false; blocks without
    // a selected row are skipped whole, and those before the first selected row are not read at all.
    template <class Visit> void ForEachSelected(Visit&& iVisit) const {
        int32 left = mSelectedCount;
        if (left == 0)
            return;
        while (mFirstSelectedBlock + 1 < mBlocks.size() && mBlocks[mFirstSelectedBlock]->selectedCount == 0)
            ++mFirstSelectedBlock;
        for (std::size_t block = mFirstSelectedBlock; block < mBlocks.size() && left > 0; ++block) {
            if (mBlocks[block]->selectedCount == 0)
                continue;
            int32 index = mBlockStarts[block];
            for (const Entry& entry : mBlocks[block]->entries) {
                const SCListBoxRow& row = CurrentRow(entry);
                if (row.selected != 0) {
                    if (!iVisit(index, row))
                        return;
                    --left;
                }
                ++index;
            }
        }
    }

    // The number of rows that name a row of the content.
    int32 CountRowsOf(const PCSCListBoxContent* iContentP) const { return mIndex.CountRowsOf(iContentP); }
    // The index of the first row, from the start, or of the last that names the content row; -1 when none.
    int32 FindFirst(const SCListBoxContentRow& iContentRow) const;
    int32 FindLast(const SCListBoxContentRow& iContentRow) const;

    // Calls iVisit(index, row) for every row, first to last.
    template <class Visit> void ForEach(Visit&& iVisit) const {
        int32 index = 0;
        for (const std::unique_ptr<Block>& block : mBlocks)
            for (const Entry& entry : block->entries)
                iVisit(index++, std::as_const(CurrentRow(entry)));
    }
    template <class Visit> void ForEach(Visit&& iVisit) {
        int32 index = 0;
        for (const std::unique_ptr<Block>& block : mBlocks)
            for (const Entry& entry : block->entries)
                iVisit(index++, CurrentRow(entry));
    }
    // Calls iVisit(index, contentRow) for the rows [iFirst, iEnd), which lie within the rows; finds the first
    // by one search and walks on from there.
    template <class Visit> void ForEachContentRowIn(int32 iFirst, int32 iEnd, Visit&& iVisit) const {
        if (iFirst >= iEnd)
            return;
        std::size_t block = BlockOf(iFirst);
        auto at = static_cast<std::size_t>(iFirst - mBlockStarts[block]);
        for (int32 index = iFirst; index < iEnd; ++index, ++at) {
            if (at == mBlocks[block]->entries.size()) {
                ++block;
                at = 0;
            }
            iVisit(index, CurrentContentRow(mBlocks[block]->entries[at]));
        }
    }
    // The first index in [0, iEnd) for which iGoesBefore(index, contentRow) answers false, iEnd when there is
    // none; the answers must be true up to some index and false from there on. Asks about log2(iEnd) rows:
    // first the first rows of the blocks, then within one block. iGoesBefore must not change the rows (it may
    // throw).
    template <class GoesBefore> int32 PartitionPoint(int32 iEnd, GoesBefore&& iGoesBefore) const {
        // A row appended behind the others is placed among all blocks: no search for the range.
        const auto blocksInRange =
            !mBlockStarts.empty() && iEnd > mBlockStarts.back()
                ? mBlockStarts.size()
                : static_cast<std::size_t>(std::lower_bound(mBlockStarts.begin(), mBlockStarts.end(), iEnd) -
                                           mBlockStarts.begin());
        std::size_t low = 0;
        std::size_t high = blocksInRange;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (iGoesBefore(mBlockStarts[middle], CurrentContentRow(mBlockFirstRows[middle])))
                low = middle + 1;
            else
                high = middle;
        }
        if (low == 0)
            return 0;
        const std::size_t block = low - 1;
        // The row placed next goes into this block.
        mBlockHint = block;
        const std::vector<Entry>& entries = mBlocks[block]->entries;
        const int32 start = mBlockStarts[block];
        int32 first = start + 1;
        int32 last = std::min(iEnd, start + static_cast<int32>(entries.size()));
        while (first < last) {
            const int32 middle = first + (last - first) / 2;
            if (iGoesBefore(middle, CurrentContentRow(entries[static_cast<std::size_t>(middle - start)])))
                first = middle + 1;
            else
                last = middle;
        }
        return first;
    }

private:
    // The content row's two parts side by side with the slot: 16 bytes, where the content row as one member
    // would pad the entry to 24, and the searches and moves read and shift a third more memory.
    struct Entry {
        PCSCListBoxContent* contentP = nullptr;
        int32 row = -1;
        uint32 slot = 0;

        SCListBoxContentRow ContentRow() const { return {contentP, row}; }
    };
    struct Block {
        // Room for the one entry more that splits the block: its entries are never copied to grow.
        Block() { entries.reserve(kMaxBlockRows + 1); }

        std::vector<Entry> entries;
        // Where the block stands among the blocks.
        std::size_t number = 0;
        int32 selectedCount = 0;
    };

    // The chunks are the list's own even in a const list: a row read through a const list still takes its
    // current number (CurrentRow).
    SCListBoxRow& PoolRow(uint32 iSlot) const {
        return mPoolChunks[iSlot / kPoolChunkRows][iSlot % kPoolChunkRows];
    }
    // The content row of a stored number as the content numbers it now.
    SCListBoxContentRow CurrentContentRow(const SCListBoxContentRow& iStored) const {
        if (!mRenumbering.IsPending() || iStored.contentP != mRenumbering.Content())
            return iStored;
        return {iStored.contentP, mRenumbering.ToCurrent(iStored.row)};
    }
    SCListBoxContentRow StoredContentRow(const SCListBoxContentRow& iCurrent) const {
        if (!mRenumbering.IsPending() || iCurrent.contentP != mRenumbering.Content())
            return iCurrent;
        return {iCurrent.contentP, mRenumbering.ToStored(iCurrent.row)};
    }
    SCListBoxContentRow CurrentContentRow(const Entry& iEntry) const {
        return CurrentContentRow(iEntry.ContentRow());
    }
    // The entry's row with its current number written into it.
    SCListBoxRow& CurrentRow(const Entry& iEntry) const {
        SCListBoxRow& row = PoolRow(iEntry.slot);
        if (mRenumbering.IsPending() && iEntry.contentP == mRenumbering.Content())
            row.contentRow.row = mRenumbering.ToCurrent(iEntry.row);
        return row;
    }
    // Closes the gap by translation when the content's numbers allow it; false when the rows must be
    // renumbered now.
    bool CloseGapLater(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount);
    // Gives every row of the renumbered content its current number in entries, rows and index.
    void FinishRenumbering();
    // Empties the blocks and keeps them for the next rows.
    void ReleaseBlocks();
    // Lays Size() entries into half-full blocks, iEntryOf(k) giving the entry of index k; after
    // ReleaseBlocks.
    template <class EntryOf> void LayBlocks(EntryOf&& iEntryOf);
    // A row of the block was selected.
    void NoteSelectedIn(std::size_t iBlock) { mFirstSelectedBlock = std::min(mFirstSelectedBlock, iBlock); }
    std::size_t BlockOf(int32 iIndex) const;
    // An empty block, a spare one when there is one.
    std::unique_ptr<Block> NewBlock();
    const Entry& EntryAt(int32 iIndex) const;
    uint32 TakeSlot(SCListBoxRow iRow);
    void FreeSlot(uint32 iSlot);
    // Puts the entry at the index (0 <= iIndex <= Size()) without changing the pool or the index.
    void InsertEntry(int32 iIndex, const Entry& iEntry);
    // Takes the entry at the index out and answers it, without changing the pool or the index.
    Entry EraseEntry(int32 iIndex);
    // Adds iChange to the first index of every block behind iBlock.
    void ShiftBlockStartsBehind(std::size_t iBlock, int32 iChange);
    // The first index and first content row of every block from iBlock on, after that block changed.
    void RenumberBlocksFrom(std::size_t iBlock);
    int32 IndexOfSlot(uint32 iSlot) const;
    // 1 for a selected row, else 0.
    int32 SelectedAt(uint32 iSlot) const { return PoolRow(iSlot).selected != 0 ? 1 : 0; }

    // The pool grows by chunks that never move: a growing list copies no row and touches its memory once,
    // where a vector of rows doubling to 100,000 rows copies them all and touches twice their memory. A
    // cleared list keeps its chunks for the next rows.
    static constexpr uint32 kPoolChunkRows = 1024;
    std::vector<std::unique_ptr<SCListBoxRow[]>> mPoolChunks;
    // The slots handed out, used or free.
    uint32 mPoolSize = 0;
    std::vector<uint32> mFreeSlots;
    // The block that holds each used slot.
    std::vector<Block*> mSlotBlocks;
    std::vector<std::unique_ptr<Block>> mBlocks;
    // Blocks of a cleared list, for the next rows: refilling a long list allocates no block anew.
    std::vector<std::unique_ptr<Block>> mSpareBlocks;
    // The block found last: the next index asked for lies mostly in it.
    mutable std::size_t mBlockHint = 0;
    // No block before this one holds a selected row, so that finding the selection of a long list (an
    // arrow key does it three times) does not read every block before it. Moves back when a row before it
    // is selected, forward when the selected rows are walked.
    mutable std::size_t mFirstSelectedBlock = 0;
    // The index and the content row of each block's first row.
    std::vector<int32> mBlockStarts;
    std::vector<SCListBoxContentRow> mBlockFirstRows;
    SCListBoxContentRowIndex mIndex;
    SCListBoxRowRenumbering mRenumbering;
    int32 mSize = 0;
    int32 mSelectedCount = 0;
};
