#pragma once

#include "listbox/SCListBoxContentRow.h"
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

    // The number of slots that hold a row of the content.
    int32 CountRowsOf(const PCSCListBoxContent* iContentP) const {
        if (mLastSlotsP && mLastContentP == iContentP)
            return mLastSlotsP->count;
        const auto content = mContents.find(iContentP);
        return content == mContents.end() ? 0 : content->second.count;
    }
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
