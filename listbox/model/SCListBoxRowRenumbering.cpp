/*
 * Translates a content's row numbers between the numbers it uses now and the stored ones its rows
 * still carry, across the gaps closed since Start. Start sizes one deleted flag per stored number
 * and a 1-based Fenwick tree, CloseGaps marks both, ToStored descends the tree and ToCurrent sums
 * it through DeletedBelow. CurrentNumbers walks the flags once for the final renumbering, and
 * Reset empties everything.
 */
#include "listbox/model/SCListBoxRowRenumbering.h"

#include <bit>
#include <cstddef>

void SCListBoxRowRenumbering::Start(const PCSCListBoxContent* iContentP, int32 iNumberEnd) {
    mPending = true;
    mContentP = iContentP;
    mNumberEnd = iNumberEnd;
    mDeletedCount = 0;
    mDeleted.assign(static_cast<std::size_t>(iNumberEnd), 0);
    mTree.assign(static_cast<std::size_t>(iNumberEnd) + 1, 0);
}

void SCListBoxRowRenumbering::Reset() {
    mPending = false;
    mContentP = nullptr;
    mNumberEnd = 0;
    mDeletedCount = 0;
    mDeleted.clear();
    mTree.clear();
}

int32 SCListBoxRowRenumbering::ToStored(int32 iCurrent) const {
    if (iCurrent < 0)
        return iCurrent;
    if (iCurrent >= mNumberEnd - mDeletedCount)
        return iCurrent + mDeletedCount;
    // The largest prefix of the range that holds at most iCurrent numbers still in use: the wanted number
    // stands right behind it.
    int32 position = 0;
    // Example: end 8 with stored 2 and 5 deleted, iCurrent 3: step 8 sees 6 in use, too many; step
    // 4 sees 3 in use, so position 4 and wanted 1; nodes 6 and 5 each leave 1 in use, not below 1,
    // so the answer is stored 4.
    int32 wanted = iCurrent + 1;
    for (auto step = static_cast<int32>(std::bit_floor(static_cast<uint32>(mNumberEnd))); step > 0;
         step /= 2) {
        const int32 next = position + step;
        if (next > mNumberEnd)
            continue;
        const int32 inUse = step - mTree[static_cast<std::size_t>(next)];
        if (inUse < wanted) {
            position = next;
            wanted -= inUse;
        }
    }
    return position;
}

int32 SCListBoxRowRenumbering::ToCurrent(int32 iStored) const {
    if (iStored < 0)
        return iStored;
    if (iStored >= mNumberEnd)
        return iStored - mDeletedCount;
    return iStored - DeletedBelow(iStored);
}

void SCListBoxRowRenumbering::StoredNumbersOf(int32 iFirst, int32 iCount, std::vector<int32>& oStored) const {
    // Counted in 64 bits so that iFirst + iCount cannot overflow; stored numbers rise with current
    // ones, so the first one past the range ends the walk.
    for (int64 current = iFirst; current < int64{iFirst} + iCount; ++current) {
        const int32 stored = ToStored(static_cast<int32>(current));
        if (stored >= mNumberEnd)
            return;
        if (stored >= 0)
            oStored.push_back(stored);
    }
}

void SCListBoxRowRenumbering::CloseGaps(const std::vector<int32>& iStored) {
    for (int32 stored : iStored) {
        mDeleted[static_cast<std::size_t>(stored)] = 1;
        ++mDeletedCount;
        // Node stored + 1 gains one, and so does each node above it whose range covers that
        // number.
        for (int32 node = stored + 1; node <= mNumberEnd; node += node & -node)
            ++mTree[static_cast<std::size_t>(node)];
    }
}

std::vector<int32> SCListBoxRowRenumbering::CurrentNumbers() const {
    std::vector<int32> numbers(static_cast<std::size_t>(mNumberEnd));
    int32 deleted = 0;
    for (int32 stored = 0; stored < mNumberEnd; ++stored) {
        if (mDeleted[static_cast<std::size_t>(stored)] != 0) {
            numbers[static_cast<std::size_t>(stored)] = -1;
            ++deleted;
        } else {
            numbers[static_cast<std::size_t>(stored)] = stored - deleted;
        }
    }
    return numbers;
}

int32 SCListBoxRowRenumbering::DeletedBelow(int32 iEnd) const {
    int32 deleted = 0;
    for (int32 node = iEnd; node > 0; node &= node - 1)
        deleted += mTree[static_cast<std::size_t>(node)];
    return deleted;
}
