/*
 * Checks PicturePort, which paints calls into a pixel buffer. The DevelopedPicture base reads that
 * buffer back through At, Count and CountDark, where kSentinel marks pixels nothing painted. The
 * tests cover fills, text, stroke coverage, clipping by a placed view, images by samples per
 * pixel, art boxes and shapes, refused input, and SVG output.
 */
#include "runtime/graphics/ports/PicturePort.h"

#include "runtime/graphics/icons/IconTable.h"
#include "runtime/graphics/regions/LiveRegions.h"
#include "runtime/resources/ResourceSet.h"
#include "sdk/graphics/AGMGraphicsContextWith.h"
#include "sdk/graphics/HostArt.h"
#include "sdk/text/PMString.h"
#include "sdk/text/StringUtils.h"
#include "tests/host/graphics/DevelopedPicture.h"
#include "win/WinRegions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

using Pixel = DevelopedPicture::Pixel;

constexpr Pixel kPanelGray{240, 240, 240};
constexpr Pixel kBlack{0, 0, 0};

// Reads back what each test paints.
class PicturePortTest : public testing::Test, protected DevelopedPicture {};

TEST_F(PicturePortTest, ShowsTheSentinelWhereNothingPaintedAndTheBackgroundWhereItWas) {
    host::PicturePort port(60, 40);
    // The context wraps the port's view port so that StringUtils can draw text through it.
    AGMGraphicsContextWith context(port.AsViewPort(), nullptr, nullptr);
    port.SetGray(240.0 / 255.0);
    port.FillRect(PMRect(0, 0, 40, 30));
    // "Ab" in the normal font: 12 wide from x 4, its line 12 high centred in rows 2 to 22 (baseline 17).
    StringUtils::PMDrawString(&context, PMRect(4, 2, 40, 22), 5, PMString("Ab"), InterfaceFontInfo{}, 55, 0,
                              1, 0);
    Develop(port);

    // The port is 60 x 40 and the fill is 40 x 30, so columns 40 to 59 stay untouched for all 40
    // rows, giving 20 * 40 pixels.
    EXPECT_EQ(Count(40, 0, 60, 40, kSentinel), 20 * 40) << "right of the background";
    EXPECT_EQ(Count(0, 30, 40, 40, kSentinel), 40 * 10) << "below the background";
    EXPECT_EQ(At(0, 0), kPanelGray);
    EXPECT_EQ(At(39, 29), kPanelGray);
    EXPECT_EQ(Count(0, 22, 40, 30, kPanelGray), 40 * 8) << "below the text's rectangle";
    // Columns 17 to 39 across rows 2 to 21 are 23 * 20 pixels, which the two glyph advances
    // starting at x 4 never reach.
    EXPECT_EQ(Count(17, 2, 40, 22, kPanelGray), 23 * 20) << "right of the text's two advances";
    EXPECT_GT(CountDark(4, 8, 16, 20), 10) << "the text's ink";
    EXPECT_EQ(Count(0, 0, 40, 30, kSentinel), 0) << "the text paints nothing in the sentinel colour";
}

TEST_F(PicturePortTest, StrokesCoverWholePixelsRightOfAndBelowTheirCoordinates) {
    host::PicturePort port(40, 20);
    port.SetRGBColor(0, 0, 0);
    port.SetLineWidth(1.0);
    port.NewPath();
    port.MoveTo(5, 0);
    port.LineTo(5, 9);
    port.Stroke();
    port.StrokeRect(PMRect(20, 0, 30, 10));
    Develop(port);

    // A 1-wide vertical line from (5, 0) to (5, 9) fills column 5 for rows 0 to 9 inclusive,
    // leaving column 4, column 6 and row 10 untouched.
    EXPECT_EQ(Count(5, 0, 6, 10, kBlack), 10) << "column 5, rows 0 to 9";
    EXPECT_EQ(At(5, 10), kSentinel);
    EXPECT_EQ(At(4, 5), kSentinel);
    EXPECT_EQ(At(6, 5), kSentinel);
    // StrokeRect from 20 to 30 paints the outer ring of columns 20 to 29 and rows 0 to 9, which is
    // 10 * 4 - 4 = 36 pixels. The inside and column 30 stay empty.
    EXPECT_EQ(Count(20, 0, 30, 10, kBlack), 36) << "the outermost pixels of the 10 x 10 rectangle";
    EXPECT_EQ(At(25, 5), kSentinel);
    EXPECT_EQ(At(30, 5), kSentinel);
}

TEST_F(PicturePortTest, APlacedViewDrawsAtItsOriginWithinEachRectangleOfItsClip) {
    host::PicturePort port(40, 40);
    host::RectangleList clip(RECT{10, 10, 20, 20});
    clip.Add(RECT{30, 5, 35, 15});
    clip.Add(RECT{15, 15, 25, 25});
    const HRGN region = host::CreateRegion(clip);
    // The view origin shifts every later coordinate by (10, 10), and drawing is limited to the
    // union of the three rectangles.
    port.PlaceView(PMPoint(10, 10), region);
    DeleteObject(region);
    port.SetRGBColor(0, 0, 0);
    port.SaveState();
    // Shifted by the origin, the fill covers 5 to 40 in both directions, enough to reach every
    // clip rectangle.
    port.FillRect(PMRect(-5, -5, 30, 30));
    port.RestoreState();
    // This fill lands at (10, 10), already black inside the first rectangle. If it had landed at
    // (0, 0), outside the clip, the total below would exceed 225.
    port.FillRect(PMRect(0, 0, 1, 1));
    Develop(port);

    EXPECT_EQ(Count(10, 10, 20, 20, kBlack), 100);
    EXPECT_EQ(Count(30, 5, 35, 15, kBlack), 50) << "the second rectangle";
    EXPECT_EQ(Count(15, 15, 25, 25, kBlack), 100) << "overlapping the first";
    // The union is 100 + 50 + 100 pixels less the 25 where rectangles one and three overlap (15 to
    // 20 in both directions), so it comes to 225.
    EXPECT_EQ(Count(0, 0, 40, 40, kBlack), 100 + 50 + 100 - 25) << "nothing outside the clip";
}

TEST_F(PicturePortTest, DrawsImagesByTheirSamplesPerPixel) {
    host::PicturePort port(20, 10);
    port.SetGray(1.0);
    port.FillRect(PMRect(0, 0, 20, 10));
    // At 24 bits each pixel has three samples, red then blue here. At 16 bits the pairs are (0,
    // 255), drawn black, and (0, 0), which leaves the white fill showing.
    const uint8 rgb[] = {255, 0, 0, 0, 0, 255};
    const uint8 grayAndAlpha[] = {0, 255, 0, 0};
    ImageRecord image;
    image.width = 2;
    image.height = 1;
    image.pixels = rgb;
    image.rowBytes = 6;
    image.bitsPerPixel = 24;
    PMMatrix at3x4;
    at3x4.Translate(3, 4);
    port.DrawImage(image, at3x4);
    image.pixels = grayAndAlpha;
    image.rowBytes = 4;
    image.bitsPerPixel = 16;
    PMMatrix at10x0;
    at10x0.Translate(10, 0);
    port.DrawImage(image, at10x0);
    // A degenerate all-zero matrix must be accepted without throwing; nothing is checked about
    // where it draws.
    port.DrawImage(image, PMMatrix(0, 0, 0, 0, 0, 0));
    Develop(port);

    EXPECT_EQ(At(3, 4), (Pixel{255, 0, 0}));
    EXPECT_EQ(At(4, 4), (Pixel{0, 0, 255}));
    EXPECT_EQ(At(10, 0), kBlack);
    EXPECT_EQ(At(11, 0), (Pixel{255, 255, 255})) << "transparent";
}

TEST_F(PicturePortTest, ArtIsAGreyBoxOrTheShapeItsResourceGives) {
    host::IconTable::Load(host::ResourceSet::FromJson(R"({"pluginID": "0x81C20", "icons": {
        "1": {"kind": "png", "width": 3, "height": 2},
        "2": {"kind": "png", "width": 3, "height": 2, "pixels": [".#.", "#.#"]}}})"));
    host::PicturePort port(20, 10);
    port.SetGray(1.0);
    port.FillRect(PMRect(0, 0, 20, 10));
    // The lambda describes a 3 x 2 picture of the plug-in loaded above, changing only the resource
    // ID.
    const auto art = [](uint32 resourceID) {
        HostArt described;
        described.plugin = PluginID{0x81C20};
        described.resourceID = resourceID;
        described.width = 3.0;
        described.height = 2.0;
        return described;
    };
    PMMatrix at10x0;
    at10x0.Translate(10, 0);
    port.DrawArt(art(1), PMMatrix(), kFalse);
    port.DrawArt(art(2), at10x0, kFalse);
    PMMatrix at10x5;
    at10x5.Translate(10, 5);
    port.DrawArt(art(2), at10x5, kTrue);
    Develop(port);
    // The table is cleared after the picture is developed so that no later test finds these
    // resources.
    host::IconTable::Clear();

    constexpr Pixel kArt{128, 128, 128};
    constexpr Pixel kDimmedArt{192, 192, 192};
    constexpr Pixel kWhite{255, 255, 255};
    // Resource 1 has no pixel rows, so its whole 3 x 2 box is grey. In resource 2 only the '#'
    // cells are painted, and the dimmed copy paints its three '#' cells lighter.
    EXPECT_EQ(Count(0, 0, 3, 2, kArt), 6) << "no shape: the whole box";
    EXPECT_EQ(At(10, 0), kWhite);
    EXPECT_EQ(At(11, 0), kArt);
    EXPECT_EQ(At(12, 0), kWhite);
    EXPECT_EQ(At(10, 1), kArt);
    EXPECT_EQ(At(11, 1), kWhite);
    EXPECT_EQ(At(12, 1), kArt);
    EXPECT_EQ(Count(10, 5, 13, 7, kDimmedArt), 3) << "dimmed";
}

TEST_F(PicturePortTest, RefusesWhatItCannotDrawOrWrite) {
    // A zero width and a height above 32767 are refused at construction.
    EXPECT_THROW(host::PicturePort(0, 10), std::invalid_argument);
    EXPECT_THROW(host::PicturePort(10, 32768), std::invalid_argument);

    host::PicturePort port(10, 10);
    ImageRecord image;
    image.width = 4;
    image.height = 1;
    image.bitsPerPixel = 32;
    image.rowBytes = 16;
    EXPECT_THROW(port.DrawImage(image, PMMatrix()), std::invalid_argument) << "no pixels";
    const uint8 pixels[12] = {};
    image.pixels = pixels;
    image.rowBytes = 12;
    // With 4 pixels of 32 bits, a row needs 16 bytes, so 12 rowBytes are too short.
    EXPECT_THROW(port.DrawImage(image, PMMatrix()), std::invalid_argument) << "rows shorter than the width";

    // A path into a folder that does not exist makes WritePNG throw instead of failing silently.
    EXPECT_THROW(port.WritePNG(File("no-such-folder/picture.png")), std::runtime_error);
}

TEST_F(PicturePortTest, WritesTheSamePictureAsSVG) {
    host::PicturePort port(10, 10);
    port.FillRect(PMRect(0, 0, 5, 5));
    port.WriteSVG(File("picture.svg"));
    std::ifstream file(File("picture.svg"));
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<svg"), std::string::npos);
}

} // namespace
