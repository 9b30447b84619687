/*
 * Keeps each host panorama's scroll-bar links in the panorama's own list and lets it refresh them.
 * Panoramas of any other implementation are silently ignored by every call.
 */
#include "runtime/views/PanoramaLinks.h"

#include "sdk/widgets/CPanorama.h"
#include "sdk/widgets/IScrollBarLink.h"

#include <algorithm>

namespace host {

void PanoramaLinks::Add(IPanorama* panorama, IScrollBarLink* link) {
    // Adding does not check for duplicates, so a link added twice is updated twice.
    if (auto* hosted = dynamic_cast<CPanorama*>(panorama))
        hosted->mScrollBarLinks.push_back(link);
}

void PanoramaLinks::Remove(IPanorama* panorama, IScrollBarLink* link) {
    // Removes every occurrence of the link; a link that is not in the list is a no-op.
    if (auto* hosted = dynamic_cast<CPanorama*>(panorama))
        std::erase(hosted->mScrollBarLinks, link);
}

void PanoramaLinks::Update(const IPanorama* panorama) {
    const auto* hosted = dynamic_cast<const CPanorama*>(panorama);
    if (!hosted)
        return;
    for (IScrollBarLink* each : hosted->mScrollBarLinks) {
        // The horizontal bar is updated before the vertical one for each link.
        each->UpdateHorizontal();
        each->UpdateVertical();
    }
}

} // namespace host
