/*
 * Tests SCImagePainter drawing PNG resources and image files into the fixture's recording port.
 * FitScale and AlignInFrame compute the scale and placement. Draw wraps each picture in its own
 * saved state, chooses normal, dimmed or nothing from the state, draws high-resolution resources
 * at their one-times size, and falls back to the placeholder. A file is decoded once into a pixel
 * image at the decode frame's size; a missing file is tried again on each draw, but a broken one
 * is not.
 */
#include "framework/widgets/SCImagePainter.h"

#include "framework/failure/AlertCode.h"
#include "framework/widgets/CellAlignment.h"
#include "tests/framework/widgets/PainterFixture.h"
#include "tests/support/PNGBytes.h"
#include "tests/support/TempFileSystemRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The 20 x 20 frame at the origin that most tests draw into.
const PMRect kFrame(0, 0, 20, 20);

// The resources: a 16 x 16 PNG (100), a 40 x 20 one (200) and the 2x variant of a 16 x 16 one (300).
class SCImagePainterTest : public PainterFixture {
protected:
    // 400 is an icon rather than a PNG, and shows that this painter does not draw icons.
    void SetUp() override {
        PainterFixture::SetUp();
        Graphics().LoadIcons(R"({"pluginID": "0x81C20", "icons": {
            "100": {"kind": "png", "width": 16, "height": 16},
            "200": {"kind": "png", "width": 40, "height": 20},
            "300": {"kind": "png", "width": 32, "height": 32},
            "400": {"kind": "icon", "width": 16, "height": 16}}})");
    }

    void DrawResource(uint32 iResourceID, int16 iAlignment, uint32 iState = 1, float iResourceScale = 1.0f,
                      float iViewScale = 1.0f) {
        SCImagePainter(iResourceID).Draw(&Port(), kFrame, iAlignment, iState, iResourceScale, iViewScale);
    }

    // The placeholder of kFrame inside the painter's own saved state.
    static std::vector<std::string> SavedPlaceholder() {
        std::vector<std::string> calls = Placeholder("0", "0", "20", "20");
        calls.insert(calls.begin(), "SaveState");
        calls.push_back("RestoreState");
        return calls;
    }

    // A PNG file in a fresh file-system root.
    void WriteImage(const char* iBelowRoot, const std::vector<uint8>& iBytes) {
        mRoot.WriteFile(iBelowRoot, std::string(iBytes.begin(), iBytes.end()));
    }

    TempFileSystemRoot mRoot;
};

TEST_F(SCImagePainterTest, FitScaleShrinksToFitAndNeverEnlarges) {
    struct Case {
        double width, height, scale;
    };
    // The scale is the smaller of 20 / width and 20 / height, capped at 1: 40 x 80 gives 0.25, and
    // a width a hair above 20 still gives 1.0.
    for (Case each : {Case{10, 10, 1.0}, Case{20, 20, 1.0}, Case{20.000000001, 20, 1.0}, Case{40, 20, 0.5},
                      Case{20, 40, 0.5}, Case{40, 80, 0.25}, Case{80, 40, 0.25}}) {
        EXPECT_EQ(SCImagePainter::FitScale(each.width, each.height, kFrame), each.scale)
            << each.width << "x" << each.height;
    }
}

TEST_F(SCImagePainterTest, AlignInFrameRoundsUpAndCentresVertically) {
    const PMRect frame(10, 20, 30, 40);
    struct Case {
        double scale, width, height;
        int16 alignment;
        PMPoint at;
    };
    // In the frame (10, 20, 30, 40), 10 x 10 centred sits at (15, 25) and right-aligned at 30 - 10
    // - 1 = 19. 15 x 15 at 0.5 is 7.5 wide, taken as 8, giving (16, 26). 11 x 11 centres at 14.5,
    // taken as 15. An oversized 30 x 30 goes to (5, 15), and alignment 1, unlike kAlignLeft, gives
    // (0, 0).
    for (Case each : {Case{1.0, 10, 10, kAlignCenter, {15, 25}}, Case{1.0, 10, 10, kAlignLeft, {10, 25}},
                      Case{1.0, 10, 10, kAlignRight, {19, 25}}, Case{0.5, 15, 15, kAlignCenter, {16, 26}},
                      Case{1.0, 11, 11, kAlignCenter, {15, 25}}, Case{1.0, 30, 30, kAlignCenter, {5, 15}},
                      Case{1.0, 10, 10, 1, {0, 0}}}) {
        EXPECT_EQ(SCImagePainter::AlignInFrame(each.scale, each.width, each.height, frame, each.alignment),
                  each.at)
            << each.scale << " " << each.width << " " << each.alignment;
    }
}

TEST_F(SCImagePainterTest, AResourceIsFittedAndAlignedInTheFrame) {
    DrawResource(100, kAlignCenter);
    DrawResource(100, kAlignRight);
    DrawResource(200, kAlignLeft);
    // Resource 100 centred sits at (20 - 16) / 2 = 2 and right-aligned at 20 - 16 - 1 = 3; 200 at
    // 0.5 becomes 20 x 10, so y is 5.
    EXPECT_THAT(Drawn(),
                ElementsAre("SaveState", "DrawArt png 0x81C20:100 16x16 [1 0 0 1 2 2]", "RestoreState",
                            "SaveState", "DrawArt png 0x81C20:100 16x16 [1 0 0 1 3 2]", "RestoreState",
                            "SaveState", "DrawArt png 0x81C20:200 40x20 [0.5 0 0 0.5 0 5]", "RestoreState"));
}

TEST_F(SCImagePainterTest, TheStateChoosesNormalDimmedOrNothing) {
    // State 0 draws dimmed, and state 2 draws nothing inside the saved state.
    DrawResource(100, kAlignCenter, 0);
    DrawResource(100, kAlignCenter, 2);
    EXPECT_THAT(Drawn(), ElementsAre("SaveState", "DrawArtDimmed png 0x81C20:100 16x16 [1 0 0 1 2 2]",
                                     "RestoreState", "SaveState", "RestoreState"));
}

TEST_F(SCImagePainterTest, AHighResolutionResourceIsDrawnAtItsOneTimesSize) {
    // 32 x 32 at resource scale 2 is drawn at 0.5, so it takes 16 x 16 and is centred at 2.
    DrawResource(300, kAlignCenter, 1, 2.0f, 2.0f);
    ASSERT_EQ(Port().Calls().size(), 3u);
    const host::GraphicsCall& art = Port().Calls()[1];
    EXPECT_EQ(art.ToString(), "DrawArt png 0x81C20:300 32x32 [0.5 0 0 0.5 2 2]");
    EXPECT_EQ(art.art->firstScale, 2.0) << "the view scale";
    EXPECT_EQ(art.art->secondScale, 2.0) << "the resource scale";
}

TEST_F(SCImagePainterTest, WithoutAPictureThePlaceholderIsDrawn) {
    DrawResource(999, kAlignCenter);
    EXPECT_THAT(Drawn(), ElementsAreArray(SavedPlaceholder())) << "a resource that is not there";
    Port().Clear();
    DrawResource(400, kAlignCenter);
    EXPECT_THAT(Drawn(), ElementsAreArray(SavedPlaceholder())) << "an icon is no PNG";
    Port().Clear();
    DrawResource(0, kAlignCenter);
    EXPECT_THAT(Drawn(), ElementsAreArray(SavedPlaceholder())) << "no resource and no file";
}

TEST_F(SCImagePainterTest, AnImageFileIsDecodedOnceAndDrawnAsAPixelImage) {
    WriteImage("C/pictures/wide.png", EncodePNG(40, 20, 4, {1, 2, 3, 4}));
    SCImagePainter painter(SCPath(PMString("C:\\pictures\\wide.png")), PMRect());
    painter.Draw(&Port(), kFrame, kAlignCenter, 7, 1.0f, 1.0f);
    mRoot.WriteFile("C/pictures/wide.png", "no longer a picture");
    // Overwriting the file changes nothing, because the decoded image is kept. Placement uses the
    // fitted width 20, so right alignment gives 20 - 20 - 1 = -1, while the matrix also divides by
    // the resource scale 2: 0.5 / 2 = 0.25.
    painter.Draw(&Port(), kFrame, kAlignRight, 7, 2.0f, 1.0f);
    EXPECT_THAT(Drawn(),
                ElementsAre("SaveState", "DrawImage 40x20 row 160 flags 0x210 bits 32 [0.5 0 0 0.5 0 5]",
                            "RestoreState", "SaveState",
                            "DrawImage 40x20 row 160 flags 0x210 bits 32 [0.25 0 0 0.25 -1 5]",
                            "RestoreState"));
    const ImageRecord& image = *Port().Calls()[1].image;
    ASSERT_NE(image.pixels, nullptr);
    // A row is 40 x 4 = 160 bytes, so index 159 is the last byte of the first row.
    EXPECT_EQ(image.pixels[0], 1);
    EXPECT_EQ(image.pixels[159], 4);
}

TEST_F(SCImagePainterTest, TheRecordDescribesEachKindOfPixel) {
    struct Case {
        int samples;
        const char* record;
    };
    // Row bytes are the width times the samples and bits are 8 times the samples; the 2-pixel-high
    // image centres at y (20 - 2) / 2 = 9.
    for (Case each : {Case{1, "4x2 row 4 flags 0x1 bits 8"}, Case{2, "4x2 row 8 flags 0x1 bits 16"},
                      Case{3, "4x2 row 12 flags 0x0 bits 24"}, Case{4, "4x2 row 16 flags 0x210 bits 32"}}) {
        WriteImage("C/kind.png", EncodePNG(4, 2, each.samples, std::vector<uint8>(each.samples, 9)));
        Port().Clear();
        SCImagePainter(SCPath(PMString("C:\\kind.png")), PMRect()).Draw(&Port(), kFrame, kAlignLeft, 1, 1, 1);
        ASSERT_EQ(Port().Calls().size(), 3u) << each.samples;
        EXPECT_EQ(Port().Calls()[1].ToString(), std::string("DrawImage ") + each.record + " [1 0 0 1 0 9]");
    }
}

TEST_F(SCImagePainterTest, TheDecodeFrameSizesTheImageItReaches) {
    WriteImage("C/wide.png", EncodePNG(40, 20, 3, {1, 2, 3}));
    // The decode frame of 10 x 5 sets the pixel size, so a row is 10 x 3 = 30 bytes, and y (20 -
    // 5) / 2 = 7.5 comes out as 8.
    SCImagePainter(SCPath(PMString("C:\\wide.png")), PMRect(0, 0, 10, 5))
        .Draw(&Port(), kFrame, kAlignLeft, 1, 1, 1);
    EXPECT_THAT(Drawn(), ElementsAre("SaveState", "DrawImage 10x5 row 30 flags 0x0 bits 24 [1 0 0 1 0 8]",
                                     "RestoreState"));
}

TEST_F(SCImagePainterTest, AMissingFileDrawsThePlaceholderUntilItAppears) {
    SCImagePainter painter(SCPath(PMString("C:\\later.png")), PMRect());
    painter.Draw(&Port(), kFrame, kAlignCenter, 1, 1, 1);
    // A missing file draws the placeholder without the painter's extra saved state.
    EXPECT_THAT(Drawn(), ElementsAreArray(Placeholder("0", "0", "20", "20")));
    WriteImage("C/later.png", EncodePNG(10, 10, 1, {0}));
    Port().Clear();
    // The file that now exists is decoded on this draw, 10 x 10 centred at (5, 5).
    painter.Draw(&Port(), kFrame, kAlignCenter, 1, 1, 1);
    EXPECT_THAT(Drawn(), ElementsAre("SaveState", "DrawImage 10x10 row 10 flags 0x1 bits 8 [1 0 0 1 5 5]",
                                     "RestoreState"));
}

TEST_F(SCImagePainterTest, AFileThatIsNoImageIsReadOnceAndLeavesThePlaceholder) {
    const std::vector<uint8> valid = EncodePNG(8, 8, 3, {1, 2, 3});
    WriteImage("C/broken.png", std::vector<uint8>(valid.begin(), valid.end() - 20));
    SCImagePainter painter(SCPath(PMString("C:\\broken.png")), PMRect());
    painter.Draw(&Port(), kFrame, kAlignCenter, 1, 1, 1);
    WriteImage("C/broken.png", valid);
    // The broken file is not read again, so even the now valid file still gives the placeholder.
    painter.Draw(&Port(), kFrame, kAlignCenter, 1, 1, 1);
    std::vector<std::string> twice = SavedPlaceholder();
    const std::vector<std::string> again = SavedPlaceholder();
    twice.insert(twice.end(), again.begin(), again.end());
    EXPECT_THAT(Drawn(), ElementsAreArray(twice));
}

// A port whose picture drawing fails.
class FailingPort : public host::RecordingViewPort {
public:
    // Throws from the picture drawing, between the painter's save and restore.
    void DrawArt(const HostArt&, const PMMatrix&, bool16) override {
        throw std::runtime_error("no pictures");
    }
};

TEST_F(SCImagePainterTest, AFailureEndsTheDrawingWithTheStateRestored) {
    FailingPort port;
    // Draw catches the failure and still restores the state it saved.
    EXPECT_NO_THROW(SCImagePainter(100).Draw(&port, kFrame, kAlignCenter, 1, 1, 1));
    EXPECT_THAT(port.Texts(), ElementsAre("SaveState", "RestoreState"));
}

TEST_F(SCImagePainterTest, ANullPortFailsTheArgumentCheck) {
    EXPECT_THROW(SCImagePainter(100).Draw(nullptr, kFrame, kAlignCenter, 1, 1, 1), SCFailInfo);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_THAT(Alerts()[0].text, HasSubstr("iGPortP != NULL"));
}

TEST_F(SCImagePainterTest, DrawInContextDrawsAtTheViewsScaleAndNeedsAPort) {
    Graphics().SetViewScale(2.0);
    // The view scale of 2 comes from the host, so the drawing matches an explicit Draw at scales 2
    // and 2.
    SCImagePainter(300).DrawInContext(&mContext, kFrame, kAlignCenter, 1, 2.0f);
    EXPECT_THAT(Drawn(),
                ElementsAre("SaveState", "DrawArt png 0x81C20:300 32x32 [0.5 0 0 0.5 2 2]", "RestoreState"));

    host::RecordingViewPort noPort(false);
    AGMGraphicsContextWith context(noPort.AsViewPort(), nullptr, nullptr);
    EXPECT_THROW(SCImagePainter(100).DrawInContext(&context, kFrame, kAlignCenter, 1, 1.0f), SCFailInfo);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_THAT(Alerts()[0].text, HasSubstr(SCFailCodeString(MakeFileTag("*IMG"), 721).GetUTF8String()));
    // The failing call leaves no reference to the port held.
    EXPECT_EQ(noPort.References(), 0);
}

} // namespace
