#include "framework/widgets/DecodeImageStream.h"

#include "framework/failure/FailThrow.h"
#include "framework/widgets/DecodedImageSize.h"
#include "sdk/graphics/ImageReader.h"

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
    std::shared_ptr<uint8[]> pixels(new (std::nothrow) uint8[bytes]);
    SCThrowIfNil(pixels.get());
    if (!reader.ReadPixels(size->width, size->height, pixels.get(), bytes))
        return {};

    oRecord = ImageRecord();
    oRecord.width = static_cast<int16>(size->width);
    oRecord.height = static_cast<int16>(size->height);
    oRecord.pixels = pixels.get();
    oRecord.rowBytes = rowBytes;
    oRecord.colorFlags = static_cast<uint16>((colorModel == kImageColorModelRGB ? 0 : kImageColorNotRGB) +
                                             (samples == 4 ? kImageColorAlphaLast : 0));
    oRecord.bitsPerPixel = static_cast<uint16>(samples * 8);
    return pixels;
}
