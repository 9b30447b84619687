#pragma once

class IPanorama;
class IScrollBarLink;

namespace host {

// The scroll-bar links coupled with a host panorama (CPanorama keeps the list); a panorama that is no
// CPanorama keeps none.
class PanoramaLinks {
public:
    static void Add(IPanorama* panorama, IScrollBarLink* link);
    static void Remove(IPanorama* panorama, IScrollBarLink* link);
    // Each link brings its bars up to date, in the order they were coupled.
    static void Update(const IPanorama* panorama);
};

} // namespace host
