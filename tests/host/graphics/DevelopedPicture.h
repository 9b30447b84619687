#pragma once

#include "runtime/graphics/ports/PicturePort.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

// A picture port's pictures in a folder of their own, written as PNG files and read back as a PNG
// decoder sees them.
class DevelopedPicture {
public:
    using Pixel = std::array<int, 3>;

    static constexpr Pixel kSentinel{255, 0, 255};

    DevelopedPicture()
        : mFolder(std::filesystem::temp_directory_path() /
                  ("developed-picture-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(mFolder);
    }
    ~DevelopedPicture() { std::filesystem::remove_all(mFolder); }
    DevelopedPicture(const DevelopedPicture&) = delete;
    DevelopedPicture& operator=(const DevelopedPicture&) = delete;

    std::filesystem::path File(const std::string& iName) const { return mFolder / iName; }

    // Writes the picture and reads its pixels back.
    void Develop(const host::PicturePort& iPort) {
        const std::filesystem::path file = File("picture.png");
        iPort.WritePNG(file);
        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(image), iPort.Width());
        ASSERT_EQ(cairo_image_surface_get_height(image), iPort.Height());
        mWidth = iPort.Width();
        mPixels.assign(static_cast<std::size_t>(iPort.Width() * iPort.Height()), Pixel{});
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < iPort.Height(); ++y) {
            for (int x = 0; x < iPort.Width(); ++x) {
                const auto value = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
                mPixels[static_cast<std::size_t>(y * mWidth + x)] =
                    Pixel{static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                          static_cast<int>(value & 0xFF)};
            }
        }
        cairo_surface_destroy(image);
    }

    Pixel At(int iX, int iY) const { return mPixels.at(static_cast<std::size_t>(iY * mWidth + iX)); }

    // Pixels of the rectangle [left, right) x [top, bottom) that pass the test.
    template <class Test> int CountIf(int iLeft, int iTop, int iRight, int iBottom, Test iTest) const {
        int count = 0;
        for (int y = iTop; y < iBottom; ++y) {
            for (int x = iLeft; x < iRight; ++x)
                count += iTest(At(x, y)) ? 1 : 0;
        }
        return count;
    }
    // Pixels of the rectangle that have the colour.
    int Count(int iLeft, int iTop, int iRight, int iBottom, const Pixel& iColor) const {
        return CountIf(iLeft, iTop, iRight, iBottom, [&](const Pixel& iPixel) { return iPixel == iColor; });
    }
    // Pixels of the rectangle darker than middle grey: anti-aliased text is seldom quite black.
    int CountDark(int iLeft, int iTop, int iRight, int iBottom) const {
        return CountIf(iLeft, iTop, iRight, iBottom, [](const Pixel& iPixel) {
            return iPixel[0] < 128 && iPixel[1] < 128 && iPixel[2] < 128;
        });
    }

private:
    std::filesystem::path mFolder;
    std::vector<Pixel> mPixels;
    int mWidth = 0;
};
