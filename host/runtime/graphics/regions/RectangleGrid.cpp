/*
 * Keeps rectangles in a multi-level grid whose cells are filed in one open-addressed table. Each
 * entry lives in a slot of mEntries, with freed slots reused, and is filed once for every cell it
 * touches at its own level. A filing records the slot and the home place its cell hashes to, and a
 * collision probes onward with Next. The table's size is a power of two, grown before inserts and
 * shrunk after removals. Per-level counts keep a bit mask of the levels in use, which the cost
 * check walks.
 */
#include "runtime/graphics/regions/RectangleGrid.h"

namespace host {

namespace {

// Looking a cell up costs about as much as looking at this many slots in a row.
constexpr uint64 kLookupCost = 4;
constexpr std::size_t kSmallestTable = 16;
// A rectangle takes up to four filings.
constexpr std::size_t kMostFilings = 4;

} // namespace

// Adds up the cells a lookup would visit on each level, at four slots each, and stops once the
// total passes the number of entries. For example, a box touching 2x2 cells on one level costs 16,
// which is dearer than looking at 10 entries.
bool RectangleGrid::IsLookupDearerThanLookingAtAll(const RECT& box) const {
    uint64 cost = 0;
    // The expression levels &= levels - 1 clears the lowest set bit, so countr_zero visits each
    // level in use once, lowest first.
    for (uint64 levels = mLevelsInUse; levels != 0; levels &= levels - 1) {
        const CellSpan span = CellsTouched(box, std::countr_zero(levels));
        cost += (span.right - span.left + 1) * (span.bottom - span.top + 1) * kLookupCost;
        if (cost > mEntries.size())
            return true;
    }
    return false;
}

void RectangleGrid::Insert(const Entry& entry) {
    // Grows before filing so that the table stays at least twice the filings, counting this
    // rectangle's up to four. For example, 5 filings need 18 places, so a table of 16 is rebuilt
    // with 32.
    if ((mFilings + kMostFilings) * 2 > mTable.size())
        Resize(mFilings + kMostFilings);
    uint32 slot = static_cast<uint32>(mEntries.size());
    if (mFreeSlots.empty()) {
        mEntries.push_back(entry);
    } else {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
        mEntries[slot] = entry;
    }
    File(slot);
    const int level = LevelOf(entry.rect);
    ++mCount;
    // The first entry at a level sets that level's bit in the mask.
    if (mCountOfLevel[level]++ == 0)
        mLevelsInUse |= uint64{1} << level;
}

void RectangleGrid::Remove(uint32 slot) {
    Unfile(slot);
    const int level = LevelOf(mEntries[slot].rect);
    // Cleared only after unfiling and reading the level, since both need the rectangle.
    mEntries[slot] = Entry{};
    mFreeSlots.push_back(slot);
    --mCount;
    if (--mCountOfLevel[level] == 0)
        mLevelsInUse &= ~(uint64{1} << level);
    // Shrinks once filings drop below an eighth of the table, but never below the smallest table.
    // For example, 128 places holding 15 filings shrink to 32.
    if (mTable.size() > kSmallestTable && mFilings * 8 < mTable.size())
        Resize(mFilings);
}

void RectangleGrid::Clear() {
    mEntries.clear();
    mFreeSlots.clear();
    // With the table empty, the next Insert resizes before it files anything.
    mTable.clear();
    mShift = 64;
    mFilings = 0;
    mCount = 0;
    mCountOfLevel.fill(0);
    mLevelsInUse = 0;
}

void RectangleGrid::File(uint32 slot) {
    const RECT& rect = mEntries[slot].rect;
    const int level = LevelOf(rect);
    const CellSpan span = CellsTouched(rect, level);
    for (uint64 column = span.left; column <= span.right; ++column) {
        for (uint64 row = span.top; row <= span.bottom; ++row) {
            const uint32 home = HomeOf(level, column, row);
            uint32 place = home;
            // The table always has a vacant place, since Insert keeps it at least twice the
            // filings, so the probe ends.
            while (mTable[place].slot != kVacant)
                place = Next(place);
            // Keeping the home lets Unfile tell apart the same slot's filings from different
            // cells, and decide which filings may move back.
            mTable[place] = Filing{slot, home};
            ++mFilings;
        }
    }
}

void RectangleGrid::Unfile(uint32 slot) {
    const RECT& rect = mEntries[slot].rect;
    const int level = LevelOf(rect);
    const CellSpan span = CellsTouched(rect, level);
    for (uint64 column = span.left; column <= span.right; ++column) {
        for (uint64 row = span.top; row <= span.bottom; ++row)
            Unfile(slot, HomeOf(level, column, row));
    }
}

void RectangleGrid::Unfile(uint32 slot, uint32 home) {
    uint32 hole = home;
    // Walks the same probe path File took from this home until it meets the filing.
    while (mTable[hole].slot != slot || mTable[hole].home != home)
        hole = Next(hole);
    // Moves back into the hole each filing after it, up to a vacant place, whose home is not after the
    // hole, so that a search from every home still meets no vacant place before its filing.
    const uint32 mask = static_cast<uint32>(mTable.size() - 1);
    for (uint32 place = Next(hole); mTable[place].slot != kVacant; place = Next(place)) {
        // Moves a filing only when the hole lies on its path from its home. For example, with mask
        // 15, a filing at 5 homed at 3 (distance 2) moves into a hole at 4 (distance 1).
        if (((place - mTable[place].home) & mask) >= ((place - hole) & mask)) {
            mTable[hole] = mTable[place];
            hole = place;
        }
    }
    mTable[hole].slot = kVacant;
    --mFilings;
}

void RectangleGrid::Resize(std::size_t filings) {
    // The size is the power of two at or above twice the filings, and at least 16. Every entry is
    // then filed again from scratch.
    mTable.assign(std::bit_ceil(std::max(kSmallestTable, filings * 2)), Filing{kVacant, 0});
    // The shift is 64 minus log2 of the size, for example 54 for 1024 places.
    mShift = 64 - std::countr_zero(mTable.size());
    // File counts the filings back up as it refiles.
    mFilings = 0;
    for (uint32 slot = 0; slot < mEntries.size(); ++slot) {
        if (!IsFree(mEntries[slot]))
            File(slot);
    }
}

} // namespace host
