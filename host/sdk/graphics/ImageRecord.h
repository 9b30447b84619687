#pragma once

#include "sdk/base/PMTypes.h"

// The host's description of a pixel image in memory, handed as it is to IGraphicsPort::DrawImage. Rows
// follow each other from the top; each pixel holds its samples in order (grey or red, green, blue, then
// alpha), one byte each. The memory stays the owner's.
struct ImageRecord {
    int16 left = 0;
    int16 top = 0;
    int16 width = 0;
    int16 height = 0;
    const uint8* pixels = nullptr;
    uint32 rowBytes = 0;
    uint16 colorFlags = 0;
    uint16 bitsPerPixel = 0;
    uint8 reserved[24] = {};
};
static_assert(sizeof(ImageRecord) == 48, "the host reads the record with this layout");

// Colour flags: the samples are not red, green and blue (a grey image).
inline constexpr uint16 kImageColorNotRGB = 0x1;
// Colour flags: a fourth sample, alpha, follows the colour of each pixel.
inline constexpr uint16 kImageColorAlphaLast = 0x210;
