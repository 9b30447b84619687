/*
 * Tests SCIconPainter drawing resource icons and icon files into the fixture's recording port. An
 * icon is shrunk to fit its frame but never enlarged, placed by its alignment and centred
 * vertically. A disabled icon is dimmed, the dark UI picks the next ID, and anything the painter
 * cannot draw becomes the placeholder. Without a port Draw does nothing, while DrawInContext fails
 * when its context has no port.
 */
#include "framework/widgets/SCIconPainter.h"

#include "framework/failure/AlertCode.h"
#include "tests/framework/widgets/PainterFixture.h"
#include "tests/support/PNGBytes.h"
#include "tests/support/TempFileSystemRoot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// The resources: a 40-pixel icon (500) with its dark variant (501), a 10-pixel icon (600) and a PNG (700).
class SCIconPainterTest : public PainterFixture {
protected:
    void SetUp() override {
        PainterFixture::SetUp();
        Graphics().LoadIcons(R"({"pluginID": "0x81C20", "icons": {
            "500": {"kind": "icon", "width": 40, "height": 40},
            "501": {"kind": "icon", "width": 40, "height": 40},
            "600": {"kind": "icon", "width": 10, "height": 10},
            "700": {"kind": "png", "width": 10, "height": 10}}})");
    }

    // Draws once on a cleared port and returns the single call, or the number of calls when there
    // are more or fewer than one.
    std::string DrawnIcon(uint32 iResourceID, const PMRect& iFrame, uint32 iAlignment, bool iEnabled = true) {
        Port().Clear();
        SCIconPainter(iResourceID).Draw(&Port(), iFrame, iEnabled, iAlignment);
        return Port().Calls().size() == 1 ? Port().Calls()[0].ToString()
                                          : "(" + std::to_string(Port().Calls().size()) + " calls)";
    }
};

TEST_F(SCIconPainterTest, AShrunkIconIsPlacedByTheSizeItIsDrawnAtInsideItsFrame) {
    struct Case {
        const char* what;
        uint32 id;
        PMRect frame;
        uint32 alignment;
        const char* drawn;
    };
    for (Case each : {
             // The scale is the smaller fit ratio capped at 1: 40 into 20 gives 0.5, so the icon
             // takes 20 x 20. In the 40 x 20 frame, centring puts it at x (40 - 20) / 2 = 10, and
             // right alignment at 20.
             Case{"40 in 20, centred", 500, PMRect(10, 20, 30, 40), 2,
                  "DrawArt icon 0x81C20:500 40x40 [0.5 0 0 0.5 10 20]"},
             Case{"40 in 40 x 20, left", 500, PMRect(0, 0, 40, 20), 1,
                  "DrawArt icon 0x81C20:500 40x40 [0.5 0 0 0.5 0 0]"},
             Case{"40 in 40 x 20, centred", 500, PMRect(0, 0, 40, 20), 2,
                  "DrawArt icon 0x81C20:500 40x40 [0.5 0 0 0.5 10 0]"},
             Case{"40 in 40 x 20, right", 500, PMRect(0, 0, 40, 20), 3,
                  "DrawArt icon 0x81C20:500 40x40 [0.5 0 0 0.5 20 0]"},
             Case{"10 in 20, never enlarged", 600, PMRect(0, 0, 20, 20), 2,
                  "DrawArt icon 0x81C20:600 10x10 [1 0 0 1 5 5]"},
             Case{"10 in 20 x 15, right", 600, PMRect(0, 0, 20, 15), 3,
                  "DrawArt icon 0x81C20:600 10x10 [1 0 0 1 10 2.5]"},
             Case{"alignment 0 is left", 600, PMRect(4, 0, 20, 20), 0,
                  "DrawArt icon 0x81C20:600 10x10 [1 0 0 1 4 5]"},
             Case{"another alignment is x 0", 600, PMRect(4, 0, 20, 20), 9,
                  "DrawArt icon 0x81C20:600 10x10 [1 0 0 1 0 5]"},
         }) {
        EXPECT_EQ(DrawnIcon(each.id, each.frame, each.alignment), each.drawn) << each.what;
    }
}

TEST_F(SCIconPainterTest, ADisabledIconIsDimmed) {
    EXPECT_EQ(DrawnIcon(600, PMRect(0, 0, 10, 10), 1, false),
              "DrawArtDimmed icon 0x81C20:600 10x10 [1 0 0 1 0 0]");
}

// The painter keeps the dark variant 501 it loaded first, so turning the UI bright again still
// draws 501.
TEST_F(SCIconPainterTest, TheDarkUIDrawsTheNextIconOnceLoaded) {
    Graphics().SetUIBright(false);
    SCIconPainter painter(500);
    painter.Draw(&Port(), PMRect(0, 0, 40, 40), true, 1);
    Graphics().SetUIBright(true);
    painter.Draw(&Port(), PMRect(0, 0, 40, 40), true, 1);
    EXPECT_THAT(Drawn(), ElementsAre("DrawArt icon 0x81C20:501 40x40 [1 0 0 1 0 0]",
                                     "DrawArt icon 0x81C20:501 40x40 [1 0 0 1 0 0]"));
}

TEST_F(SCIconPainterTest, WithoutAnIconThePlaceholderIsDrawn) {
    // 999 is not loaded, 700 is a PNG rather than an icon, and 0 names nothing.
    for (uint32 id : {999u, 700u, 0u}) {
        Port().Clear();
        SCIconPainter(id).Draw(&Port(), PMRect(1, 2, 11, 12), true, 2);
        EXPECT_THAT(Drawn(), ElementsAreArray(Placeholder("1", "2", "11", "12"))) << id;
    }
}

TEST_F(SCIconPainterTest, WithoutAPortNothingIsDrawn) {
    EXPECT_NO_THROW(SCIconPainter(500).Draw(nullptr, PMRect(0, 0, 20, 20), true, 2));
    EXPECT_NO_THROW(SCIconPainter(999).Draw(nullptr, PMRect(0, 0, 20, 20), true, 2));
}

TEST_F(SCIconPainterTest, AnIconFileIsDrawnAsAnIcon) {
    TempFileSystemRoot root;
    const std::vector<uint8> png = EncodePNG(20, 10, 4, {1, 2, 3, 4});
    root.WriteFile("C/icons/mark.png", std::string(png.begin(), png.end()));
    // The 20 x 10 file in a 10 x 10 frame is drawn at 0.5 and centred at y 2.5; the missing file
    // gives the placeholder.
    SCIconPainter(SCPath(PMString("C:\\icons\\mark.png"))).Draw(&Port(), PMRect(0, 0, 10, 10), true, 2);
    SCIconPainter(SCPath(PMString("C:\\icons\\missing.png"))).Draw(&Port(), PMRect(0, 0, 10, 10), true, 2);
    std::vector<std::string> expected{"DrawArt file C:\\icons\\mark.png 20x10 [0.5 0 0 0.5 0 2.5]"};
    const std::vector<std::string> placeholder = Placeholder("0", "0", "10", "10");
    expected.insert(expected.end(), placeholder.begin(), placeholder.end());
    EXPECT_THAT(Drawn(), ElementsAreArray(expected));
}

TEST_F(SCIconPainterTest, DrawInContextNeedsAPort) {
    SCIconPainter(600).DrawInContext(&mContext, PMRect(0, 0, 10, 10), true, 1);
    EXPECT_THAT(Drawn(), ElementsAre("DrawArt icon 0x81C20:600 10x10 [1 0 0 1 0 0]"));

    host::RecordingViewPort noPort(false);
    AGMGraphicsContextWith context(noPort.AsViewPort(), nullptr, nullptr);
    // A context without a port fails with one alert carrying the painter's fail code, and a null
    // context fails as well.
    EXPECT_THROW(SCIconPainter(600).DrawInContext(&context, PMRect(0, 0, 10, 10), true, 1), SCFailInfo);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_THAT(Alerts()[0].text, HasSubstr(SCFailCodeString(MakeFileTag("SVIM"), 153).GetUTF8String()));
    EXPECT_THROW(SCIconPainter(600).DrawInContext(nullptr, PMRect(0, 0, 10, 10), true, 1), SCFailInfo);
}

} // namespace
