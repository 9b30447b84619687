#include "win/WinRegions.h"

#include "runtime/graphics/LiveRegions.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

// The handle's type, complete only here: a region is one rectangle, normalised, all zero when empty.
struct HRGN__ {
    RECT box;
};

namespace {

std::mutex gRegionsMutex;
std::unordered_set<HRGN> gLiveRegions;

RECT Normalised(int x1, int y1, int x2, int y2) {
    return RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool IsEmpty(const RECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

bool IsLive(HRGN region) {
    return region && gLiveRegions.contains(region);
}

} // namespace

HRGN CreateRectRgn(int x1, int y1, int x2, int y2) {
    RECT box = Normalised(x1, y1, x2, y2);
    if (IsEmpty(box))
        box = RECT{};
    HRGN region = new HRGN__{box};
    std::lock_guard lock(gRegionsMutex);
    gLiveRegions.insert(region);
    return region;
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
    const RECT asked = Normalised(rect->left, rect->top, rect->right, rect->bottom);
    const RECT& box = region->box;
    RECT common{std::max(asked.left, box.left), std::max(asked.top, box.top),
                std::min(asked.right, box.right), std::min(asked.bottom, box.bottom)};
    return IsEmpty(common) ? FALSE : TRUE;
}

int GetRgnBox(HRGN region, RECT* box) {
    std::lock_guard lock(gRegionsMutex);
    if (!box || !IsLive(region))
        return RGN_ERROR;
    *box = region->box;
    return IsEmpty(region->box) ? NULLREGION : SIMPLEREGION;
}

int host::LiveRegionCount() {
    std::lock_guard lock(gRegionsMutex);
    return static_cast<int>(gLiveRegions.size());
}
