#pragma once

#include "sdk/graphics/WindowSystemTypes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <limits>
#include <vector>

namespace host {

// The rectangles of a RectangleList filed by where they lie, so that those that touch a box are found
// without looking at the others. Each rectangle has the grid of its size, whose square cells are the
// smallest power of two (8 at least) twice as wide and as high as it, and is filed under every cell of that
// grid that it touches: two at most a side, mostly one. A box finds the rectangles filed under the cells it
// touches in every grid in use; a box far larger than the cells of a grid rather looks at every rectangle.
// The rectangles lie in slots, a slot that was let go taken again first; the filings name the slot and the
// cell's place in one hash table of open addressing (linear probing), so a rectangle costs a few dozen bytes.
class RectangleGrid {
public:
    // A rectangle with its place in the list's order.
    struct Entry {
        uint64 order;
        RECT rect;
    };

    std::size_t Count() const { return mCount; }
    // The rectangle has area. It lies in a slot, which the visits name, until it is removed.
    void Insert(const Entry& entry);
    void Remove(uint32 slot);
    // Removes every rectangle; the memory stays, for the rectangles to come.
    void Clear();

    // Calls visit(slot, entry) once for every rectangle that touches the box (shares a point with it,
    // edges included), in no particular order. The grid stays as it is meanwhile.
    template <class Visit> void ForEachTouching(const RECT& box, Visit&& visit) const;
    // Calls visit(slot, entry) once for every rectangle, in no particular order.
    template <class Visit> void ForEach(Visit&& visit) const;

private:
    // A slot filed under a cell of its rectangle's grid: the cell's place in the table, where a search
    // for the cell starts. Vacant: no slot.
    struct Filing {
        uint32 slot;
        uint32 home;
    };
    // The columns and rows of a level's cells that a box touches, both ends included.
    struct CellSpan {
        uint64 left;
        uint64 top;
        uint64 right;
        uint64 bottom;
    };

    static constexpr int kFinestLevel = 3;
    static constexpr int kLevels = 34; // cells of 2^level units, up to 2^33
    static constexpr uint32 kVacant = std::numeric_limits<uint32>::max();

    static bool IsFree(const Entry& entry) { return entry.rect.left >= entry.rect.right; }
    static int LevelOf(const RECT& rect) {
        const int64 extent = std::max(int64{rect.right} - rect.left, int64{rect.bottom} - rect.top);
        return std::max(kFinestLevel, static_cast<int>(std::bit_width(static_cast<uint64>(extent - 1))) + 1);
    }
    // The column (or row) of a level's cells that holds the coordinate, from 0 at the lowest 32-bit one.
    static uint64 StripOf(int32 coordinate, int level) {
        return static_cast<uint64>(int64{coordinate} - std::numeric_limits<int32>::min()) >> level;
    }
    static CellSpan CellsTouched(const RECT& box, int level) {
        return CellSpan{StripOf(box.left, level), StripOf(box.top, level), StripOf(box.right, level),
                        StripOf(box.bottom, level)};
    }
    static bool Touch(const RECT& a, const RECT& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    }
    // From the finest level on a strip takes at most 29 bits; Fibonacci hashing (the golden ratio's share
    // of 2^64) spreads the cells over the table.
    uint32 HomeOf(int level, uint64 column, uint64 row) const {
        const uint64 cell = static_cast<uint64>(level) << 58 | column << 29 | row;
        return static_cast<uint32>((cell * 0x9E3779B97F4A7C15) >> mShift);
    }
    uint32 Next(uint32 place) const { return (place + 1) & (mTable.size() - 1); }

    // Whether finding the cells' filings costs more than looking at every slot.
    bool IsLookupDearerThanLookingAtAll(const RECT& box) const;
    // Files (or unfiles) the slot under every cell its rectangle touches.
    void File(uint32 slot);
    void Unfile(uint32 slot);
    void Unfile(uint32 slot, uint32 home);
    // A table for that many filings, from a quarter to half of it taken, with every slot filed anew.
    void Resize(std::size_t filings);

    std::vector<Entry> mEntries; // by slot; a free slot's rectangle is empty
    std::vector<uint32> mFreeSlots;
    std::vector<Filing> mTable; // empty, or a power of two of places
    int mShift = 64;            // of a hash to a place of the table
    std::size_t mFilings = 0;
    std::size_t mCount = 0;
    std::array<std::size_t, kLevels> mCountOfLevel{};
    uint64 mLevelsInUse = 0; // a bit per level
};

template <class Visit> void RectangleGrid::ForEachTouching(const RECT& box, Visit&& visit) const {
    if (mCount == 0)
        return;
    if (IsLookupDearerThanLookingAtAll(box)) {
        ForEach([&](uint32 slot, const Entry& each) {
            if (Touch(each.rect, box))
                visit(slot, each);
        });
        return;
    }
    for (uint64 levels = mLevelsInUse; levels != 0; levels &= levels - 1) {
        const int level = std::countr_zero(levels);
        const CellSpan span = CellsTouched(box, level);
        for (uint64 column = span.left; column <= span.right; ++column) {
            for (uint64 row = span.top; row <= span.bottom; ++row) {
                const uint32 home = HomeOf(level, column, row);
                for (uint32 place = home; mTable[place].slot != kVacant; place = Next(place)) {
                    if (mTable[place].home != home)
                        continue;
                    const uint32 slot = mTable[place].slot;
                    const Entry& each = mEntries[slot];
                    // Once: under the cell of the left-top corner of what the two share, in its own grid
                    // (which another grid's cell of the same home is not).
                    if (Touch(each.rect, box) &&
                        StripOf(std::max(each.rect.left, box.left), level) == column &&
                        StripOf(std::max(each.rect.top, box.top), level) == row &&
                        LevelOf(each.rect) == level)
                        visit(slot, each);
                }
            }
        }
    }
}

template <class Visit> void RectangleGrid::ForEach(Visit&& visit) const {
    for (uint32 slot = 0; slot < mEntries.size(); ++slot) {
        if (!IsFree(mEntries[slot]))
            visit(slot, mEntries[slot]);
    }
}

} // namespace host
