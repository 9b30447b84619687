#include "sdk/graphics/ImageReader.h"

#include "runtime/stream/MemoryStream.h"
#include "sdk/stream/IPMStream.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace {

// More than an image file of the host's pictures would ever hold; a longer stream is no image.
constexpr std::size_t kLargestEncodedImage = 64u << 20;
// Image records count pixels in 16 bits.
constexpr png_uint_32 kLargestSide = 32767;
// What the decoded image may take before it is resampled to the size asked for.
constexpr std::size_t kLargestDecodedImage = 256u << 20;

// The file's colour and alpha stay; 16-bit samples become 8-bit ones, palettes become colours.
constexpr png_uint_32 kKeptFormatFlags = PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA;

} // namespace

struct ImageReader::State {
    std::vector<uint8> encoded;
    png_image image{};
    // Between a successful Open and ReadPixels: the image's header is read, its data not yet.
    bool open = false;

    ~State() { Close(); }

    void Close() {
        if (open)
            png_image_free(&image);
        open = false;
    }

    int32 Samples() const { return static_cast<int32>(PNG_IMAGE_SAMPLE_CHANNELS(image.format)); }
};

ImageReader::ImageReader() : mState(std::make_unique<State>()) {}

ImageReader::~ImageReader() = default;

bool16 ImageReader::Open(IPMStream* stream) {
    mState = std::make_unique<State>();
    if (!stream || !stream->IsReading())
        return kFalse;
    std::vector<uint8>& encoded = mState->encoded;
    // A host stream knows how much it holds: reading past its end would leave an error pending for the
    // caller. Any other stream is read until it fails.
    const auto* memory = dynamic_cast<const host::MemoryStream*>(stream);
    const std::size_t available = memory ? memory->Unread() : kLargestEncodedImage + 1;
    while (encoded.size() < available && encoded.size() <= kLargestEncodedImage) {
        uint8 byte = 0;
        stream->XferByte(byte);
        if (!stream->IsGood())
            break;
        encoded.push_back(byte);
    }
    if (encoded.size() > kLargestEncodedImage)
        return kFalse;

    png_image& image = mState->image;
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size()))
        return kFalse; // libpng has freed what it held
    mState->open = true;
    image.format &= kKeptFormatFlags;
    if (image.width > kLargestSide || image.height > kLargestSide ||
        PNG_IMAGE_SIZE(image) > kLargestDecodedImage) {
        mState->Close();
        return kFalse;
    }
    return kTrue;
}

int32 ImageReader::GetAttribute(uint32 attribute) const {
    if (!mState->open)
        return 0;
    const png_image& image = mState->image;
    switch (attribute) {
    case kImageAttrWidth:
        return static_cast<int32>(image.width);
    case kImageAttrHeight:
        return static_cast<int32>(image.height);
    case kImageAttrBitsPerSample:
        return 8;
    case kImageAttrColorModel:
        return (image.format & PNG_FORMAT_FLAG_COLOR) ? kImageColorModelRGB : kImageColorModelGray;
    case kImageAttrSamplesPerPixel:
        return mState->Samples();
    default:
        return 0;
    }
}

bool16 ImageReader::ReadPixels(int32 width, int32 height, uint8* pixels, std::size_t bufferSize) {
    State& state = *mState;
    if (!state.open || width <= 0 || height <= 0 || !pixels)
        return kFalse;
    const std::size_t samples = static_cast<std::size_t>(state.Samples());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * samples;
    if (rowBytes * static_cast<std::size_t>(height) > bufferSize)
        return kFalse;

    const std::size_t sourceWidth = state.image.width;
    const std::size_t sourceHeight = state.image.height;
    std::vector<uint8> source(PNG_IMAGE_SIZE(state.image));
    // Reading the data ends the image's life in libpng, whether it succeeds or not.
    const bool decoded = png_image_finish_read(&state.image, nullptr, source.data(), 0, nullptr) != 0;
    state.open = false;
    if (!decoded)
        return kFalse;

    // Each pixel of the result takes the source pixel under its top-left corner.
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const uint8* sourceRow = source.data() + (y * sourceHeight / height) * sourceWidth * samples;
        uint8* row = pixels + y * rowBytes;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
            std::memcpy(row + x * samples, sourceRow + (x * sourceWidth / width) * samples, samples);
    }
    return kTrue;
}
