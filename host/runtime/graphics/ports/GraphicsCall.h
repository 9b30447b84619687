#pragma once

#include "sdk/graphics/HostArt.h"
#include "sdk/graphics/ImageRecord.h"
#include "sdk/graphics/PMMatrix.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

// The text of a ShowText call: the font's number and the text in UTF-8.
struct ShownText {
    int32 fontID;
    std::string utf8;
};

// One call that a recording port received: the operation's name and its numbers in the order of the
// arguments (a rectangle as left, top, right, bottom), or the image record or picture it drew with its
// matrix, or the text it showed.
struct GraphicsCall {
    std::string operation;
    std::vector<PMReal> numbers;
    std::optional<ImageRecord> image;
    std::optional<HostArt> art;
    std::optional<PMMatrix> matrix;
    std::optional<ShownText> text;

    // The call as one line, numbers in their shortest exact form: "FillRect 0 0 20 10",
    // "DrawImage 10x10 row 40 flags 0x210 bits 32 [0.5 0 0 0.5 3 4]",
    // "DrawArt png 0x81C20:1000 16x16 [1 0 0 1 2 3]" ("DrawArtDimmed ..." when dimmed; "icon", or
    // "file <path>", for the other sources), "ShowText 3 12.5 font 263 \"Anna\"" (the text as it
    // stands, between quotes).
    std::string ToString() const;
};

} // namespace host
