/*
 * Decodes an image stream into a new pixel buffer and fills an ImageRecord that points into it.
 * IsDecodableImage checks the reader's attributes. DecodedImageSize then picks the output size,
 * which Bounded limits for the record and for memory. A failed open, check, sizing or read returns
 * an empty pointer and leaves the record untouched.
 */
#include "framework/widgets/DecodeImageStream.h"

#include "framework/failure/FailThrow.h"
#include "framework/geometry/CoordinateTolerance.h"
#include "sdk/graphics/ImageReader.h"
#include "sdk/graphics/PMRect.h"

#include <cmath>
#include <new>

std::shared_ptr<uint8[]> DecodeImageStream(IPMStream* iStreamP, const PMRect* iTargetP,
                                           ImageRecord& oRecord) {
    ImageReader reader;
    if (!reader.Open(iStreamP))
        return {};
    const int32 colorModel = reader.GetAttribute(kImageAttrColorModel);
    const int32 samples = reader.GetAttribute(kImageAttrSamplesPerPixel);
    const int32 width = reader.GetAttribute(kImageAttrWidth);
    const int32 height = reader.GetAttribute(kImageAttrHeight);
    if (!IsDecodableImage(colorModel, reader.GetAttribute(kImageAttrBitsPerSample), width, height, samples))
        return {};
    const std::optional<ImagePixelSize> size = DecodedImageSize(width, height, iTargetP);
    if (!size)
        return {};

    const uint32 rowBytes = static_cast<uint32>(size->width * samples);
    const std::size_t bytes = static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(size->height);
    // With nothrow, a failed allocation gives null, which SCThrowIfNil checks instead of
    // std::bad_alloc escaping.
    std::shared_ptr<uint8[]> pixels(new (std::nothrow) uint8[bytes]);
    SCThrowIfNil(pixels.get());
    if (!reader.ReadPixels(size->width, size->height, pixels.get(), bytes))
        return {};

    oRecord = ImageRecord();
    oRecord.width = static_cast<int16>(size->width);
    oRecord.height = static_cast<int16>(size->height);
    // The record only borrows the pixels, so the caller must keep the returned pointer alive while
    // it uses the record.
    oRecord.pixels = pixels.get();
    oRecord.rowBytes = rowBytes;
    // Sets the not-RGB flag for any colour model other than RGB, and adds the alpha-last flag when
    // there are four samples.
    oRecord.colorFlags = static_cast<uint16>((colorModel == kImageColorModelRGB ? 0 : kImageColorNotRGB) +
                                             (samples == 4 ? kImageColorAlphaLast : 0));
    oRecord.bitsPerPixel = static_cast<uint16>(samples * 8);
    return pixels;
}

namespace {

constexpr double kLongestSide = 2000.0;
constexpr int32 kLargestColorModel = 4096;
constexpr int32 kLargestSamplesPerPixel = 4;
// This is the int16 maximum, so every bounded side fits the record's int16 width and height.
constexpr double kLargestRecordSide = 32767.0;
constexpr double kLargestPixelBytes = 64.0 * 1024 * 1024;

bool IsNearZero(double iValue) {
    return SameCoordinate(iValue, 0.0);
}

// Sides are checked as doubles, before any of them becomes an integer.
std::optional<ImagePixelSize> Bounded(double iWidth, double iHeight) {
    // Written as a negation so that a NaN side, which fails every comparison, is rejected too.
    if (!(iWidth >= 1.0 && iWidth <= kLargestRecordSide && iHeight >= 1.0 && iHeight <= kLargestRecordSide))
        return std::nullopt;
    // Caps the buffer at four bytes per pixel: 4096 by 4096 passes exactly, and 4097 by 4096 does
    // not.
    if (iWidth * iHeight * kLargestSamplesPerPixel > kLargestPixelBytes)
        return std::nullopt;
    return ImagePixelSize{static_cast<int32>(iWidth), static_cast<int32>(iHeight)};
}

} // namespace

bool IsDecodableImage(int32 iColorModel, int32 iBitsPerSample, int32 iWidth, int32 iHeight,
                      int32 iSamplesPerPixel) {
    return iColorModel >= 1 && iColorModel <= kLargestColorModel && iBitsPerSample > 0 && iHeight > 0 &&
           iWidth > 0 && iSamplesPerPixel >= 1 && iSamplesPerPixel <= kLargestSamplesPerPixel;
}

std::optional<ImagePixelSize> DecodedImageSize(int32 iWidth, int32 iHeight, const PMRect* iTargetP) {
    const double width = iWidth;
    const double height = iHeight;
    if (iTargetP && !IsNearZero(iTargetP->Width()) && !IsNearZero(iTargetP->Height())) {
        const double targetWidth = iTargetP->Width();
        const double targetHeight = iTargetP->Height();
        // If the image reaches the target in either side, the target's truncated size is used,
        // whatever the image's aspect ratio.
        if (height + kCoordinateTolerance >= targetHeight || width + kCoordinateTolerance >= targetWidth)
            return Bounded(std::trunc(targetWidth), std::trunc(targetHeight));
    }
    if (width <= kLongestSide && height <= kLongestSide)
        return Bounded(width, height);
    double outWidth = kLongestSide;
    // The longer side becomes 2000 and the other keeps the ratio, rounded, so 4000 by 3000 gives
    // 2000 by 1500. For 3000 by 4000 the height would be 2667, so the sides swap and the result is
    // 1500 by 2000.
    double outHeight = std::floor(height * kLongestSide / width + 0.5);
    if (outHeight > kLongestSide) {
        outHeight = kLongestSide;
        outWidth = std::floor(width * kLongestSide / height + 0.5);
    }
    return Bounded(outWidth, outHeight);
}
