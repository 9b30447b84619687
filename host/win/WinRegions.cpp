/*
 * Keeps GDI regions as heap objects holding a rectangle list, tracked in a mutex-guarded set of
 * live handles. Each call that takes a handle checks that it is in the set before dereferencing
 * it, so deleted or foreign pointers are refused rather than read. Creation inserts into the set,
 * and DeleteObject removes and frees.
 */
#include "win/WinRegions.h"

#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/graphics/regions/RectangleList.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

// The handle's type, complete only here.
struct HRGN__ {
    host::RectangleList area;
};

namespace {

std::mutex gRegionsMutex;
std::unordered_set<HRGN> gLiveRegions;

// Orders each pair of coordinates: corners (10,5) and (2,8) give left 2, top 5, right 10, bottom
// 8.
RECT Normalised(int x1, int y1, int x2, int y2) {
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Reads the shared set, so callers must hold gRegionsMutex.
bool IsLive(HRGN region) {
    return region && gLiveRegions.contains(region);
}

} // namespace

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) {
    return host::CreateRegion(host::RectangleList(Normalised(x1, y1, x2, y2)));
}

BOOL DeleteObject(HGDIOBJ object) {
    HRGN region = static_cast<HRGN>(object);
    std::lock_guard lock(gRegionsMutex);
    if (!IsLive(region))
        return FALSE;
    gLiveRegions.erase(region);
    delete region;
    return TRUE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
    std::lock_guard lock(gRegionsMutex);
    if (!rect || !IsLive(region))
        return FALSE;
    return region->area.Meets(Normalised(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

int GetRgnBox(HRGN region, RECT* box) {
    std::lock_guard lock(gRegionsMutex);
    if (!box || !IsLive(region))
        return RGN_ERROR;
    *box = region->area.Bounds();
    const std::size_t count = region->area.Count();
    return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN host::CreateRegion(const RectangleList& area) {
    // Allocated before the lock is taken; only the insertion into the shared set needs it.
    HRGN region = new HRGN__{area};
    std::lock_guard lock(gRegionsMutex);
    gLiveRegions.insert(region);
    return region;
}

host::RectangleList host::RegionArea(HRGN region) {
    std::lock_guard lock(gRegionsMutex);
    return IsLive(region) ? region->area : RectangleList();
}

int host::LiveRegionCount() {
    std::lock_guard lock(gRegionsMutex);
    return static_cast<int>(gLiveRegions.size());
}
