// The host's image import (ImageReader) over a stream of any bytes: Open answers attributes within the
// host's rules or nothing at all, and ReadPixels decodes once, into exactly the buffer it was given.

#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzTarget.h"
#include "runtime/stream/MemoryStream.h"
#include "sdk/graphics/ImageReader.h"

#include <vector>

namespace {

// Decoding at the image's own size is kept to images of at most this many bytes, so that fuzzing stays
// fast; larger ones are decoded small.
constexpr std::size_t kLargestFullDecoding = 1u << 20;

void CheckAttributes(const ImageReader& iReader) {
    const int32 width = iReader.GetAttribute(kImageAttrWidth);
    const int32 height = iReader.GetAttribute(kImageAttrHeight);
    const int32 samples = iReader.GetAttribute(kImageAttrSamplesPerPixel);
    const int32 model = iReader.GetAttribute(kImageAttrColorModel);
    fuzz::Check(width >= 1 && width <= 32767 && height >= 1 && height <= 32767, "a side outside 1..32767");
    fuzz::Check(iReader.GetAttribute(kImageAttrBitsPerSample) == 8, "bits per sample other than 8");
    fuzz::Check(samples >= 1 && samples <= 4, "samples per pixel outside 1..4");
    fuzz::Check(model == (samples >= 3 ? kImageColorModelRGB : kImageColorModelGray),
                "the colour model does not fit the samples");
}

// Decodes into a buffer with a guard byte behind it, which must stay as it was.
bool Decode(ImageReader& ioReader, int32 iWidth, int32 iHeight, int32 iSamples) {
    constexpr uint8 kGuard = 0xA5;
    const std::size_t bytes = static_cast<std::size_t>(iWidth) * static_cast<std::size_t>(iHeight) *
                              static_cast<std::size_t>(iSamples);
    std::vector<uint8> pixels(bytes + 1, kGuard);
    const bool decoded = ioReader.ReadPixels(iWidth, iHeight, pixels.data(), bytes) != kFalse;
    fuzz::Check(pixels[bytes] == kGuard, "the decoding wrote beyond the buffer's size");
    return decoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::MemoryStream stream(std::vector<uint8>(data, data + size));
    ImageReader reader;
    if (!reader.Open(&stream)) {
        fuzz::Check(reader.GetAttribute(kImageAttrWidth) == 0, "a refused image has attributes");
        return 0;
    }
    CheckAttributes(reader);
    const int32 width = reader.GetAttribute(kImageAttrWidth);
    const int32 height = reader.GetAttribute(kImageAttrHeight);
    const int32 samples = reader.GetAttribute(kImageAttrSamplesPerPixel);

    uint8 tooSmall[1] = {};
    fuzz::Check(!reader.ReadPixels(2, 1, tooSmall, sizeof tooSmall), "decoded into a buffer too small");
    const bool full = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                          static_cast<std::size_t>(samples) <=
                      kLargestFullDecoding;
    Decode(reader, full ? width : 5, full ? height : 3, samples);
    fuzz::Check(!Decode(reader, 1, 1, samples), "an image decoded twice");
    fuzz::Check(reader.GetAttribute(kImageAttrWidth) == 0, "a decoded image keeps its attributes");
    return 0;
}
