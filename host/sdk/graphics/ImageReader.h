#pragma once

#include "sdk/base/HostAPI.h"
#include "sdk/base/PMTypes.h"

#include <cstddef>
#include <memory>

class IPMStream;

// Attributes of an image that the host's image import reads, by the host's numbers.
inline constexpr uint32 kImageAttrWidth = 100;
inline constexpr uint32 kImageAttrHeight = 101;
inline constexpr uint32 kImageAttrBitsPerSample = 102;
// 1 for red, green and blue, 2 for grey.
inline constexpr uint32 kImageAttrColorModel = 103;
inline constexpr uint32 kImageAttrSamplesPerPixel = 106;

inline constexpr int32 kImageColorModelRGB = 1;
inline constexpr int32 kImageColorModelGray = 2;

// The host's image import of one stream: reads the image's attributes, then its pixels at any size.
// Images come with 8 bits per sample and 1 to 4 samples per pixel (grey, grey and alpha, RGB, RGB and
// alpha), whatever their file holds. The stand-in reads PNG images of at most 32767 pixels a side.
class HOST_API ImageReader {
public:
    ImageReader();
    ~ImageReader();
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;

    // Reads the stream to its end and the image's attributes. False when it holds no image the host
    // reads, or more data than an image file may have (64 MiB).
    bool16 Open(IPMStream* stream);
    // The attribute's value; 0 for one the image does not have (or before a successful Open).
    int32 GetAttribute(uint32 attribute) const;
    // Decodes the image resampled to width x height into the buffer: rows of width x samples bytes, top
    // first. False when the image's data is damaged, the size is not positive or the buffer is too small.
    // An image is decoded once: afterwards, as after a failed decoding, the reader holds no image.
    bool16 ReadPixels(int32 width, int32 height, uint8* pixels, std::size_t bufferSize);

private:
    struct State;
    std::unique_ptr<State> mState;
};
