#pragma once

#include "sdk/graphics/HostArt.h"
#include "sdk/graphics/ImageRecord.h"
#include "sdk/graphics/PMMatrix.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

// One call that a recording port received: the operation's name and its numbers in the order of the
// arguments (a rectangle as left, top, right, bottom), or the image record or picture it drew with its
// matrix.
struct GraphicsCall {
    std::string operation;
    std::vector<PMReal> numbers;
    std::optional<ImageRecord> image;
    std::optional<HostArt> art;
    std::optional<PMMatrix> matrix;

    // The call as one line, numbers in their shortest exact form: "FillRect 0 0 20 10",
    // "DrawImage 10x10 row 40 flags 0x210 bits 32 [0.5 0 0 0.5 3 4]",
    // "DrawArt png 0x81C20:1000 16x16 [1 0 0 1 2 3]" ("DrawArtDimmed ..." when dimmed; "icon", or
    // "file <path>", for the other sources).
    std::string ToString() const;
};

} // namespace host
