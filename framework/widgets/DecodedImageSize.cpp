/*
 * Checks whether an image source's description can be decoded, and works out the whole-pixel size
 * it decodes to. DecodedImageSize takes either the target's size or the image's size scaled down
 * to a 2000-pixel longest side. Every candidate passes through Bounded, which applies the image
 * record's side limits and the memory limit.
 */
#include "framework/widgets/DecodedImageSize.h"

#include "framework/geometry/CoordinateTolerance.h"
#include "sdk/graphics/PMRect.h"

#include <cmath>

namespace {

constexpr double kLongestSide = 2000.0;
constexpr int32 kLargestColorModel = 4096;
constexpr int32 kLargestSamplesPerPixel = 4;
constexpr double kLargestRecordSide = 32767.0;
// 64 MiB. Bounded multiplies by 4 samples per pixel, so 4096 x 4096 is the largest square that
// passes: it comes to exactly 64 MiB, which is not above the limit.
constexpr double kLargestPixelBytes = 64.0 * 1024 * 1024;

bool IsNearZero(double iValue) {
    return SameCoordinate(iValue, 0.0);
}

// Sides are checked as doubles, before any of them becomes an integer.
std::optional<ImagePixelSize> Bounded(double iWidth, double iHeight) {
    // The test is written as a negated conjunction, so a NaN side, which fails every comparison,
    // is refused as well.
    if (!(iWidth >= 1.0 && iWidth <= kLargestRecordSide && iHeight >= 1.0 && iHeight <= kLargestRecordSide))
        return std::nullopt;
    if (iWidth * iHeight * kLargestSamplesPerPixel > kLargestPixelBytes)
        return std::nullopt;
    // The casts truncate. Every side DecodedImageSize hands in is already whole, so no fraction is
    // lost here.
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
    // A target with either side within tolerance of zero counts as no target.
    if (iTargetP && !IsNearZero(iTargetP->Width()) && !IsNearZero(iTargetP->Height())) {
        const double targetWidth = iTargetP->Width();
        const double targetHeight = iTargetP->Height();
        // The target wins when the image reaches it on either side. For example, a 300 x 100 image
        // with a 200 x 400 target gives 200 x 400, because the width reaches the target, even
        // though the height then grows.
        if (height + kCoordinateTolerance >= targetHeight || width + kCoordinateTolerance >= targetWidth)
            return Bounded(std::trunc(targetWidth), std::trunc(targetHeight));
    }
    if (width <= kLongestSide && height <= kLongestSide)
        return Bounded(width, height);
    // The longer side becomes 2000 and the other keeps the ratio, rounded half up. 4000 x 3000
    // gives 2000 x 1500. 3000 x 6000 first gives height 4000, which is too tall, so the height
    // becomes 2000 and the width 1000.
    double outWidth = kLongestSide;
    double outHeight = std::floor(height * kLongestSide / width + 0.5);
    if (outHeight > kLongestSide) {
        outHeight = kLongestSide;
        outWidth = std::floor(width * kLongestSide / height + 0.5);
    }
    return Bounded(outWidth, outHeight);
}
