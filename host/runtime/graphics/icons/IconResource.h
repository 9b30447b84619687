#pragma once

#include "sdk/base/PMTypes.h"

#include <string>
#include <vector>

namespace host {

// One picture of a plug-in's resources: a PNG resource (PNGArt) or an icon resource (IconHandler), with
// its size in pixels. The resources describe the pictures; the host draws them by their IDs.
struct IconResource {
    enum class Kind { kPNG, kIcon };

    Kind kind = Kind::kPNG;
    int32 width = 0;
    int32 height = 0;
    // The picture's shape, when the resources give one: a row of characters per pixel row, '#' for a
    // painted pixel and '.' for a clear one, as many rows as the height and each as long as the width.
    // Without it the picture is a box of its size.
    std::vector<std::string> pixels;

    bool operator==(const IconResource&) const = default;
};

} // namespace host
