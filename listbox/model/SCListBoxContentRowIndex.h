#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "sdk/base/PMTypes.h"

#include <unordered_map>
#include <vector>

// Which slots of the row pool hold the rows naming a content row, so that finding a content row costs a
// look-up and not a walk through the list. A content's row numbers mostly run densely from 0: they index a
// vector of their own; a second row naming the same content row, or a number far beyond the others, goes to
// a small map beside it.
class SCListBoxContentRowIndex {
public:
    static constexpr uint32 kNoSlot = 0xFFFFFFFF;

    void Add(const SCListBoxContentRow& iContentRow, uint32 iSlot);
    // The pair must have been added.
    void Remove(const SCListBoxContentRow& iContentRow, uint32 iSlot);
    void Clear() {
        mContents.clear();
        mLastContentP = nullptr;
        mLastSlotsP = nullptr;
    }
    // The content deleted its rows [iFirstRow, iFirstRow + iCount): its indexed rows behind them are numbered
    // iCount lower; indexed rows inside the run keep their numbers.
    void CloseGap(const PCSCListBoxContent* iContentP, int32 iFirstRow, int32 iCount);
    // Puts all the content's rows into its vector when their numbers allow it (one row each, none negative or
    // far beyond the others: rows added out of order, as a rebuild adds them, may lie in the map) and answers
    // the end of their numbers; -1 when they don't.
    int32 MakeDense(const PCSCListBoxContent* iContentP);
    // The content's rows, all numbered below iNumbers.size() with one row each, are numbered anew:
    // iNumbers[old] is the new number, or -1 for a number without a row; the new numbers keep the order.
    void Renumber(const PCSCListBoxContent* iContentP, const std::vector<int32>& iNumbers);

    // The number of slots that hold a row of the content.
    int32 CountRowsOf(const PCSCListBoxContent* iContentP) const {
        if (mLastSlotsP && mLastContentP == iContentP)
            return mLastSlotsP->count;
        const auto content = mContents.find(iContentP);
        return content == mContents.end() ? 0 : content->second.count;
    }
    bool Contains(const PCSCListBoxContent* iContentP, int32 iRow) const;
    // Calls iVisit(slot) for every slot that holds a row naming the content row.
    template <class Visit> void ForEachSlot(const SCListBoxContentRow& iContentRow, Visit&& iVisit) const {
        const auto content = mContents.find(iContentRow.contentP);
        if (content == mContents.end())
            return;
        const ContentSlots& slots = content->second;
        if (iContentRow.row >= 0 && static_cast<std::size_t>(iContentRow.row) < slots.dense.size() &&
            slots.dense[static_cast<std::size_t>(iContentRow.row)] != kNoSlot)
            iVisit(slots.dense[static_cast<std::size_t>(iContentRow.row)]);
        if (slots.others.empty())
            return;
        const auto [first, end] = slots.others.equal_range(iContentRow.row);
        for (auto other = first; other != end; ++other)
            iVisit(other->second);
    }

private:
    struct ContentSlots {
        // Row number -> slot.
        std::vector<uint32> dense;
        std::unordered_multimap<int32, uint32> others;
        int32 count = 0;
    };

    // The slots of the content added to last: a list is filled from one content at a time. The map's
    // entries stay where they are until erased.
    ContentSlots& SlotsOf(const PCSCListBoxContent* iContentP);

    std::unordered_map<const PCSCListBoxContent*, ContentSlots> mContents;
    const PCSCListBoxContent* mLastContentP = nullptr;
    ContentSlots* mLastSlotsP = nullptr;
};
