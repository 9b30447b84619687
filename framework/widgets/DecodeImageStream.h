#pragma once

#include "sdk/base/PMTypes.h"
#include "sdk/graphics/ImageRecord.h"

#include <memory>
#include <optional>

class IPMStream;
class PMRect;

// Decodes the image in the stream through the host's image import, at the size DecodedImageSize gives
// for the target (null: none), into pixels that the result owns; the record then describes them. Empty,
// with the record untouched, when the stream holds no image the host reads, the image is not decodable,
// the size is out of bounds or the data is damaged. A buffer that cannot be had throws code 259.
std::shared_ptr<uint8[]> DecodeImageStream(IPMStream* iStreamP, const PMRect* iTargetP, ImageRecord& oRecord);

struct ImagePixelSize {
    int32 width = 0;
    int32 height = 0;

    bool operator==(const ImagePixelSize&) const = default;
};

// What an image source must say of itself to be decoded: a colour model from 1 to 4096, bits per sample,
// a width and a height above 0, and 1 to 4 samples per pixel (the image record knows no more).
bool IsDecodableImage(int32 iColorModel, int32 iBitsPerSample, int32 iWidth, int32 iHeight,
                      int32 iSamplesPerPixel);

// The size an image of that size decodes to. With a target (both sides not within 1e-8 of 0) that the
// image reaches in height or in width: the target's size, cut to whole pixels. Otherwise the image's own
// size, its longest side limited to 2000 pixels. None when the result has a side outside 1..32767 (what
// an image record holds) or would take more than 64 MiB at 4 samples per pixel.
std::optional<ImagePixelSize> DecodedImageSize(int32 iWidth, int32 iHeight, const PMRect* iTargetP);
