/*
 * Maps each content's row numbers to the pool slots showing them. The usual dense numbers index a
 * vector, and duplicates, negative numbers and far-out numbers go to a multimap. Add and Remove
 * keep a per-content count, and the entry is dropped when it reaches zero. CloseGap, MakeDense and
 * Renumber move entries between the two stores as rows are deleted or resorted.
 */
#include "listbox/model/SCListBoxContentRowIndex.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// How far beyond the densely numbered rows a row number may lie and still take a place in their vector: a
// content appends its rows one after the other, while a number out in the billions must not allocate.
constexpr std::size_t kDenseReach = 4096;

} // namespace

SCListBoxContentRowIndex::ContentSlots&
SCListBoxContentRowIndex::SlotsOf(const PCSCListBoxContent* iContentP) {
    if (!mLastSlotsP || mLastContentP != iContentP) {
        // operator[] creates an empty entry for a content not seen before.
        mLastSlotsP = &mContents[iContentP];
        mLastContentP = iContentP;
    }
    return *mLastSlotsP;
}

void SCListBoxContentRowIndex::Add(const SCListBoxContentRow& iContentRow, uint32 iSlot) {
    ContentSlots& slots = SlotsOf(iContentRow.contentP);
    // The count covers both stores; CountRowsOf answers it, and Remove frees the entry when it
    // reaches zero.
    ++slots.count;
    if (iContentRow.row >= 0) {
        const auto row = static_cast<std::size_t>(iContentRow.row);
        // Example: with 10 dense places, row 20 grows the vector to 21 with empty places between,
        // while row 5000 lies beyond 10 + 4096 and goes to the map.
        if (row < slots.dense.size() + kDenseReach) {
            if (row >= slots.dense.size())
                slots.dense.resize(row + 1, kNoSlot);
            // An occupied place means a second row shows the same content row, so it goes to the
            // map.
            if (slots.dense[row] == kNoSlot) {
                slots.dense[row] = iSlot;
                return;
            }
        }
    }
    slots.others.emplace(iContentRow.row, iSlot);
}

void SCListBoxContentRowIndex::Remove(const SCListBoxContentRow& iContentRow, uint32 iSlot) {
    const auto content = mContents.find(iContentRow.contentP);
    if (content == mContents.end())
        return;
    ContentSlots& slots = content->second;
    if (--slots.count == 0) {
        if (mLastSlotsP == &slots)
            mLastSlotsP = nullptr;
        mContents.erase(content);
        return;
    }
    if (iContentRow.row >= 0 && static_cast<std::size_t>(iContentRow.row) < slots.dense.size() &&
        slots.dense[static_cast<std::size_t>(iContentRow.row)] == iSlot) {
        slots.dense[static_cast<std::size_t>(iContentRow.row)] = kNoSlot;
        // Trailing empty places are dropped so the vector's size stays the end of its numbers.
        while (!slots.dense.empty() && slots.dense.back() == kNoSlot)
            slots.dense.pop_back();
        return;
    }
    // Several slots may share a row number in the map, so the matching slot is searched for.
    const auto [first, end] = slots.others.equal_range(iContentRow.row);
    const auto other = std::find_if(first, end, [&](const auto& iEntry) { return iEntry.second == iSlot; });
    if (other != end)
        slots.others.erase(other);
}

void SCListBoxContentRowIndex::CloseGap(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount) {
    const auto content = mContents.find(iContentP);
    if (content == mContents.end() || iCount <= 0)
        return;
    ContentSlots& slots = content->second;
    // Computed in 64 bits, so a first row near the int32 limit plus the count cannot overflow.
    const int64 firstBehind = int64{iFirstRow} + iCount;
    const auto renumbered = [&](int64 iRow) {
        return static_cast<int32>(iRow >= firstBehind ? iRow - iCount : iRow);
    };
    // Multimap keys cannot change in place, so the map is rebuilt under the new numbers.
    std::unordered_multimap<int32, uint32> others;
    for (const auto& [row, slot] : slots.others)
        others.emplace(renumbered(row), slot);
    if (iFirstRow < 0) {
        // Rows behind the run would get numbers below 0, which the vector has no place for.
        for (std::size_t row = 0; row < slots.dense.size(); ++row)
            if (slots.dense[row] != kNoSlot)
                others.emplace(renumbered(static_cast<int64>(row)), slots.dense[row]);
        slots.dense.clear();
        slots.others = std::move(others);
        return;
    }
    const auto gapFirst = static_cast<std::size_t>(iFirstRow);
    // Example: deleting rows [3, 8) from a 10-place vector moves places 3 to 7 that are still
    // shown to the map under their own numbers; erasing them then brings place 8 down to 3.
    const auto gapEnd =
        static_cast<std::size_t>(std::clamp<int64>(firstBehind, 0, static_cast<int64>(slots.dense.size())));
    // Rows inside the run that are still shown keep their numbers.
    for (std::size_t row = gapFirst; row < gapEnd; ++row)
        if (slots.dense[row] != kNoSlot)
            others.emplace(static_cast<int32>(row), slots.dense[row]);
    if (gapFirst < gapEnd)
        slots.dense.erase(slots.dense.begin() + static_cast<std::ptrdiff_t>(gapFirst),
                          slots.dense.begin() + static_cast<std::ptrdiff_t>(gapEnd));
    slots.others = std::move(others);
}

bool SCListBoxContentRowIndex::Contains(const PCSCListBoxContent* iContentP, int32 iRow) const {
    const auto content = mContents.find(iContentP);
    if (content == mContents.end())
        return false;
    const ContentSlots& slots = content->second;
    if (iRow >= 0 && static_cast<std::size_t>(iRow) < slots.dense.size() &&
        slots.dense[static_cast<std::size_t>(iRow)] != kNoSlot)
        return true;
    return slots.others.count(iRow) > 0;
}

int32 SCListBoxContentRowIndex::MakeDense(const PCSCListBoxContent* iContentP) {
    const auto content = mContents.find(iContentP);
    if (content == mContents.end())
        return 0;
    ContentSlots& slots = content->second;
    // Example: 100 rows allow numbers below 2 * 100 + 4096 = 4296; anything further keeps the
    // content split.
    const auto reach = 2 * static_cast<std::size_t>(slots.count) + kDenseReach;
    std::size_t end = slots.dense.size();
    for (const auto& [row, slot] : slots.others) {
        const auto number = static_cast<std::size_t>(row);
        // A number held twice, in the map or in both stores, has no single place.
        const bool shownTwice =
            slots.others.count(row) > 1 || (number < slots.dense.size() && slots.dense[number] != kNoSlot);
        if (row < 0 || number >= reach || shownTwice)
            return -1;
        end = std::max(end, number + 1);
    }
    // Every map entry is checked before anything moves, so a refusal leaves the index unchanged.
    slots.dense.resize(end, kNoSlot);
    for (const auto& [row, slot] : slots.others)
        slots.dense[static_cast<std::size_t>(row)] = slot;
    slots.others.clear();
    return static_cast<int32>(slots.dense.size());
}

void SCListBoxContentRowIndex::Renumber(const PCSCListBoxContent* iContentP,
                                        const std::vector<int32>& iNumbers) {
    const auto content = mContents.find(iContentP);
    if (content == mContents.end())
        return;
    std::vector<uint32>& dense = content->second.dense;
    // New numbers are never above the old ones: the slots move down in place.
    std::size_t end = 0;
    // No new number exceeds its old one, so each write lands at or below the place being read and
    // never overwrites a place still to be read.
    for (std::size_t row = 0; row < dense.size(); ++row) {
        if (iNumbers[row] < 0)
            continue;
        end = static_cast<std::size_t>(iNumbers[row]) + 1;
        dense[end - 1] = dense[row];
    }
    // The vector ends after the highest new number; iNumbers must have an entry for every place.
    dense.resize(end);
    while (!dense.empty() && dense.back() == kNoSlot)
        dense.pop_back();
}
