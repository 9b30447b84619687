#pragma once

#include "sdk/base/PMTypes.h"

namespace host {

// One picture of a plug-in's resources: a PNG resource (PNGArt) or an icon resource (IconHandler), with
// its size in pixels. The resources describe the pictures; the host draws them by their IDs.
struct IconResource {
    enum class Kind { kPNG, kIcon };

    Kind kind = Kind::kPNG;
    int32 width = 0;
    int32 height = 0;

    bool operator==(const IconResource&) const = default;
};

} // namespace host
