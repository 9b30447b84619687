/*
 * Builds PNG bytes for tests: EncodePNG repeats one pixel over the image and passes the buffer to
 * EncodePNGPixels, which encodes it with libpng's simplified write API; PNGWithoutImageData
 * assembles a cut-short file by hand with a locally computed chunk CRC.
 */
#include "tests/support/PNGBytes.h"

#include <png.h>

#include <array>
#include <stdexcept>

namespace {

// Any sample count outside 1 to 4, such as 0 or 5, throws.
png_uint_32 FormatOf(int iSamples) {
    switch (iSamples) {
    case 1:
        return PNG_FORMAT_GRAY;
    case 2:
        return PNG_FORMAT_GA;
    case 3:
        return PNG_FORMAT_RGB;
    case 4:
        return PNG_FORMAT_RGBA;
    default:
        throw std::invalid_argument("a PNG pixel has 1 to 4 samples");
    }
}

// Most significant byte first, as PNG stores numbers: 13 gives 0, 0, 0, 13.
void PutBigEndian(std::vector<std::uint8_t>& ioBytes, std::uint32_t iValue) {
    for (int shift = 24; shift >= 0; shift -= 8)
        ioBytes.push_back(static_cast<std::uint8_t>(iValue >> shift));
}

// The CRC-32 of PNG chunks (ISO 3309).
std::uint32_t ChunkCRC(const std::uint8_t* iBytes, std::size_t iCount) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < iCount; ++i) {
        crc ^= iBytes[i];
        // Each bit step shifts right and XORs in the constant only when the bit shifted out was 1:
        // 0u - 1 is all ones and keeps it, 0u - 0 is zero and removes it.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

std::vector<std::uint8_t> EncodePNGPixels(int iWidth, int iHeight, int iSamples,
                                          const std::vector<std::uint8_t>& iPixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(iWidth);
    image.height = static_cast<png_uint_32>(iHeight);
    image.format = FormatOf(iSamples);
    png_alloc_size_t size = 0;
    // The first call only measures the encoded size; the second writes into a buffer of that size
    // and sets size to what it wrote, which the resize keeps. A row stride of 0 means packed rows.
    if (!png_image_write_get_memory_size(image, size, 0, iPixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, iPixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> EncodePNG(int iWidth, int iHeight, int iSamples, std::vector<std::uint8_t> iPixel) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < iWidth * iHeight; ++i)
        pixels.insert(pixels.end(), iPixel.begin(), iPixel.end());
    return EncodePNGPixels(iWidth, iHeight, iSamples, pixels);
}

std::vector<std::uint8_t> PNGWithoutImageData(std::uint32_t iWidth, std::uint32_t iHeight) {
    std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The header's data length: 4 for width, 4 for height and five one-byte fields, 13 in all.
    PutBigEndian(bytes, 13);
    const std::size_t typeAt = bytes.size();
    for (char c : {'I', 'H', 'D', 'R'})
        bytes.push_back(static_cast<std::uint8_t>(c));
    PutBigEndian(bytes, iWidth);
    PutBigEndian(bytes, iHeight);
    // 8 bits per sample, RGBA, deflate, adaptive filtering, no interlace.
    for (std::uint8_t each : std::array<std::uint8_t, 5>{8, 6, 0, 0, 0})
        bytes.push_back(each);
    // The CRC covers the chunk type and data from typeAt on, not the length before them.
    PutBigEndian(bytes, ChunkCRC(bytes.data() + typeAt, bytes.size() - typeAt));
    PutBigEndian(bytes, 1000);
    for (char c : {'I', 'D', 'A', 'T'})
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}
