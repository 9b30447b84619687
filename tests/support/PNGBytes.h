#pragma once

#include <cstdint>
#include <vector>

// PNG files made in the test: an image of the size with every pixel of one value per sample.
// Samples 1 grey, 2 grey and alpha, 3 RGB, 4 RGBA.
std::vector<std::uint8_t> EncodePNG(int iWidth, int iHeight, int iSamples, std::vector<std::uint8_t> iPixel);
// The same with the pixels given, row by row.
std::vector<std::uint8_t> EncodePNGPixels(int iWidth, int iHeight, int iSamples,
                                          const std::vector<std::uint8_t>& iPixels);
// A PNG signature, a header chunk (with a correct CRC) that declares an RGBA image of the size, and the
// start of an image data chunk with no data: the size reaches the reader, pixels never do.
std::vector<std::uint8_t> PNGWithoutImageData(std::uint32_t iWidth, std::uint32_t iHeight);
