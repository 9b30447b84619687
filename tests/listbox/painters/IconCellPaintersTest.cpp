/*
 * Tests the icon painters. DrawAlignedIcon places loaded art in a rect by alignment at its 1x
 * size. DrawDisclosureTriangle picks the open or closed triangle for the current look. A content's
 * DrawResourceIcon and DrawPNGIcon choose a picture for the look and the view scale, or hand the
 * icon to a provider. SetUp registers the pictures. Each test clears the port, draws, and compares
 * the recorded calls, usually the single art call inside a saved state. One helper class is a
 * provider that records what it is asked, and another is a content that overrides DrawPNGIcon.
 */
#include "listbox/painters/IconCellPainters.h"

#include "framework/widgets/CellAlignment.h"
#include "framework/widgets/IconResources.h"
#include "listbox/SCListBoxIconID.h"
#include "listbox/SCListBoxIconProvider.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/graphics/PNGArt.h"
#include "tests/listbox/CellPainterFixture.h"
#include "tests/listbox/PlainContent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The plug-in's pictures: a PNG of 16 at 1x (600), its dark variant (605) and its variants for the view
// scales 1.5 (12600, 24 pixels) and 2.0 (6600 and dark 6605, 32 pixels); the kit's triangle (35550 open,
// 35570 closed, each with its dark icon 1 above) and a triangle of a client's own (700, 720).
class IconCellPaintersTest : public CellPainterFixture {
protected:
    void SetUp() override {
        CellPainterFixture::SetUp();
        // Every picture is registered under the one plug-in ID, so the drawn art names it as
        // 0x81C20:resource.
        Graphics().LoadIcons(R"({"pluginID": "0x81C20", "icons": {
            "600": {"kind": "png", "width": 16, "height": 16},
            "605": {"kind": "png", "width": 16, "height": 16},
            "12600": {"kind": "png", "width": 24, "height": 24},
            "6600": {"kind": "png", "width": 32, "height": 32},
            "6605": {"kind": "png", "width": 32, "height": 32},
            "35550": {"kind": "icon", "width": 9, "height": 9},
            "35551": {"kind": "icon", "width": 9, "height": 9},
            "35570": {"kind": "icon", "width": 9, "height": 9},
            "35571": {"kind": "icon", "width": 9, "height": 9},
            "700": {"kind": "icon", "width": 9, "height": 9},
            "720": {"kind": "icon", "width": 9, "height": 9}}})");
    }

    // The one picture drawn in a saved state, or what was drawn instead.
    std::string DrawnArt() const {
        const std::vector<std::string> drawn = Drawn();
        // A single picture drawn between SaveState and RestoreState is returned alone. A lone call
        // is returned as it is, and anything else as its count, so a mismatch shows in the
        // message.
        if (drawn.size() == 3 && drawn[0] == "SaveState" && drawn[2] == "RestoreState")
            return drawn[1];
        return drawn.size() == 1 ? drawn[0] : "(" + std::to_string(drawn.size()) + " calls)";
    }
};

// 21 x 21, so a 16-unit picture centres at ceil(2.5) = 3.
const PMRect kIconRect(0, 0, 21, 21);

TEST_F(IconCellPaintersTest, AnAlignedIconIsPlacedOnWholeUnitsAtItsOneTimesSize) {
    struct Case {
        const char* what;
        uint32 resourceID;
        float artScale;
        uint16 alignment;
        uint16 enabled;
        const char* drawn;
    };
    for (Case each : {
             // The last two transform numbers are the x and y offsets. Left sits 1 unit in from
             // the left, and right at 21 - 1 - 16 = 4. A dimmed call stands for a disabled icon.
             // Art made for 2.0 is drawn at 0.5, so its 32 pixels take the same 16 units.
             Case{"centred", 600, 1.0f, kAlignCenter, 1, "DrawArt png 0x81C20:600 16x16 [1 0 0 1 3 3]"},
             Case{"left", 600, 1.0f, kAlignLeft, 1, "DrawArt png 0x81C20:600 16x16 [1 0 0 1 1 3]"},
             Case{"right", 600, 1.0f, kAlignRight, 1, "DrawArt png 0x81C20:600 16x16 [1 0 0 1 4 3]"},
             Case{"disabled", 600, 1.0f, kAlignCenter, 0,
                  "DrawArtDimmed png 0x81C20:600 16x16 [1 0 0 1 3 3]"},
             Case{"made for 2.0", 6600, 2.0f, kAlignCenter, 1,
                  "DrawArt png 0x81C20:6600 32x32 [0.5 0 0 0.5 3 3]"},
             // Placed by the size it is drawn at: at the view scale 1.25 the picture for 1.5 shrinks by
             // 1.5, so it takes 16 units and not 24 / 1.25.
             Case{"made for 1.5", 12600, 1.5f, kAlignRight, 1,
                  "DrawArt png 0x81C20:12600 24x24 [0.6666666666666666 0 0 0.6666666666666666 4 3]"},
             Case{"made for 1.5, centred", 12600, 1.5f, kAlignCenter, 1,
                  "DrawArt png 0x81C20:12600 24x24 [0.6666666666666666 0 0 0.6666666666666666 3 3]"},
         }) {
        // The 1.5 pictures are drawn at view scale 1.25, so the art's scale and the view's differ.
        // Every other case uses the art's own scale.
        Graphics().SetViewScale(each.artScale == 1.5f ? 1.25 : each.artScale);
        PNGArt art;
        // LoadIconArt must succeed for each resource before the drawing is compared.
        ASSERT_TRUE(LoadIconArt(&mContext, each.resourceID, art)) << each.what;
        Port().Clear();
        DrawAlignedIcon(&mContext, kIconRect, art, each.alignment, each.enabled, each.artScale);
        EXPECT_EQ(DrawnArt(), each.drawn) << each.what;
    }
}

TEST_F(IconCellPaintersTest, AnAlignedIconNeedsAContextAnAlignmentAndAPort) {
    PNGArt art;
    LoadIconArt(&mContext, 600, art);
    Failure failure = FailureOf([&] { DrawAlignedIcon(nullptr, kIconRect, art, kAlignLeft, 1, 1.0f); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(842, kNeedsContext)));

    // Alignment 1 is not accepted, so the call fails the alignment check with a silent code.
    failure = FailureOf([&] { DrawAlignedIcon(&mContext, kIconRect, art, 1, 1, 1.0f); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(849, kNeedsAlignment)));

    // Without a port, the call fails silently, with no alert and no recorded call.
    failure = FailureOf([&] { DrawAlignedIcon(&mPortlessContext, kIconRect, art, kAlignLeft, 1, 1.0f); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, IsEmpty());
    EXPECT_THAT(Drawn(), IsEmpty());
}

// A cell 17 high whose triangle box (13 wide) starts 4 + 1 right of the cell's left edge: a 9-unit
// triangle is centred at (15 + 2, 4).
TEST_F(IconCellPaintersTest, TheTriangleShowsWhetherTheChildIsOpen) {
    const PMRect cell(10, 0, 110, 17);
    struct Case {
        const char* what;
        bool bright;
        uint32 iconID;
        uint16 enabled;
        uint16 expanded;
        const char* drawn;
    };
    for (Case each : {
             // Icon ID 0 picks the kit's triangles, the dark look takes the ID one above, and a
             // disabled triangle is drawn dimmed. A client's ID is drawn as given when open and
             // its registered closed picture (720) when shut.
             Case{"open", true, 0, 1, 1, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 17 4]"},
             Case{"closed", true, 0, 1, 0, "DrawArt icon 0x81C20:35570 9x9 [1 0 0 1 17 4]"},
             Case{"open, dark", false, 0, 1, 1, "DrawArt icon 0x81C20:35551 9x9 [1 0 0 1 17 4]"},
             Case{"closed, dark", false, 0, 1, 0, "DrawArt icon 0x81C20:35571 9x9 [1 0 0 1 17 4]"},
             Case{"disabled", true, 0, 0, 1, "DrawArtDimmed icon 0x81C20:35550 9x9 [1 0 0 1 17 4]"},
             Case{"a client's open", true, 700, 1, 1, "DrawArt icon 0x81C20:700 9x9 [1 0 0 1 17 4]"},
             Case{"a client's closed", true, 700, 1, 0, "DrawArt icon 0x81C20:720 9x9 [1 0 0 1 17 4]"},
         }) {
        Graphics().SetUIBright(each.bright);
        Port().Clear();
        DrawDisclosureTriangle(&mContext, cell, each.iconID, 4.0, each.enabled, each.expanded);
        EXPECT_EQ(DrawnArt(), each.drawn) << each.what;

        // The rows view's call has a seventh argument, 0, which changes nothing.
        Port().Clear();
        DrawDisclosureTriangle(&mContext, cell, each.iconID, 4.0, each.enabled, each.expanded, 0);
        EXPECT_EQ(DrawnArt(), each.drawn) << each.what << ", seven arguments";
    }
}

TEST_F(IconCellPaintersTest, ATriangleWithoutAPortEndsThePaintingSilently) {
    // Both a portless context and a null one end silently with no alert, so here a null context
    // raises no argument-check alert, unlike the other painters.
    for (IGraphicsContext* context :
         {static_cast<IGraphicsContext*>(&mPortlessContext), static_cast<IGraphicsContext*>(nullptr)}) {
        const Failure failure =
            FailureOf([&] { DrawDisclosureTriangle(context, PMRect(0, 0, 20, 17), 0, 0.0, 1, 1); });
        EXPECT_EQ(failure.code, SCSilentFailCode);
        EXPECT_THAT(failure.alerts, IsEmpty());
    }
}

// Records what it is asked and draws the icons it is given.
class RecordingProvider : public SCListBoxIconProvider {
public:
    // iDrawnID is the one resource this provider claims to draw.
    explicit RecordingProvider(uint32 iDrawnID) : mDrawnID(iDrawnID) {}

    bool DrawsIcon(uint32 iResourceID) override {
        calls.push_back("DrawsIcon " + std::to_string(iResourceID));
        // Claiming only mDrawnID lets a test see which icons fall back to the content's own
        // drawing.
        return iResourceID == mDrawnID;
    }
    void DrawIcon(IGraphicsContext*, uint32 iResourceID, const PMRect& iRect, uint16 iAlignment,
                  bool iEnabled) override {
        calls.push_back("DrawIcon " + std::to_string(iResourceID) + " at " + std::to_string(iRect.Left()) +
                        " alignment " + std::to_string(iAlignment) + " enabled " + std::to_string(iEnabled));
    }

    std::vector<std::string> calls;

private:
    uint32 mDrawnID;
};

TEST_F(IconCellPaintersTest, AContentDrawsItsPlugInsPictureForTheLookAndTheViewScale) {
    struct Case {
        const char* what;
        bool bright;
        PMReal viewScale;
        bool inView;
        const char* drawn;
    };
    for (Case each : {
             // Resource 600 is replaced by its dark variant, or by its variant for the view scale
             // (1.25 takes the 1.5 picture and 2.0 the 2.0 one). Outside a view, the 1x picture is
             // drawn even at 2.0.
             Case{"bright at 1.0", true, 1.0, true, "DrawArt png 0x81C20:600 16x16 [1 0 0 1 3 3]"},
             Case{"dark at 1.0", false, 1.0, true, "DrawArt png 0x81C20:605 16x16 [1 0 0 1 3 3]"},
             Case{"bright at 1.25", true, 1.25, true,
                  "DrawArt png 0x81C20:12600 24x24 [0.6666666666666666 0 0 0.6666666666666666 3 3]"},
             Case{"dark at 2.0", false, 2.0, true, "DrawArt png 0x81C20:6605 32x32 [0.5 0 0 0.5 3 3]"},
             Case{"outside a view", true, 2.0, false, "DrawArt png 0x81C20:600 16x16 [1 0 0 1 3 3]"},
         }) {
        Graphics().SetUIBright(each.bright);
        Graphics().SetViewScale(each.viewScale);
        PlainContent content{PMString()};
        // The last case shows that the view scale is applied only through mViewContext, not
        // mContext.
        IGraphicsContext* context = each.inView ? &mViewContext : &mContext;
        Port().Clear();
        content.DrawResourceIcon(context, kIconRect, 600, kAlignCenter, 1, nullptr);
        EXPECT_EQ(DrawnArt(), each.drawn) << each.what;

        // The icon names another plug-in: the picture still comes from this one's resources.
        Port().Clear();
        // The icon names another plug-in, yet the same art from this plug-in's resources is
        // expected.
        content.DrawPNGIcon(context, kIconRect, SCListBoxIconID{600, PluginID{0x56C00}}, kAlignCenter, 1,
                            nullptr);
        EXPECT_EQ(DrawnArt(), each.drawn) << each.what << ", another plug-in's icon";
    }
}

TEST_F(IconCellPaintersTest, AProviderIsOfferedEachIconFirst) {
    PlainContent content{PMString()};
    RecordingProvider provider(600);
    // The provider claims 600 and draws it itself, so nothing reaches the port, even with the row
    // disabled.
    content.DrawResourceIcon(&mContext, kIconRect, 600, kAlignRight, 0, &provider);
    EXPECT_THAT(Drawn(), IsEmpty());
    // For 605 the provider is asked and declines, so the content draws the picture left-aligned at
    // x 1.
    content.DrawResourceIcon(&mContext, kIconRect, 605, kAlignLeft, 1, &provider);
    EXPECT_EQ(DrawnArt(), "DrawArt png 0x81C20:605 16x16 [1 0 0 1 1 3]");
    content.DrawResourceIcon(&mContext, kIconRect, 0, kAlignLeft, 1, &provider);
    content.DrawPNGIcon(&mContext, kIconRect, SCListBoxIconID{0, PluginID{0x81C20}}, kAlignLeft, 1,
                        &provider);
    // The provider receives the alignment and enabled flag as passed. After the two icon calls, no
    // third question was put to it.
    EXPECT_THAT(provider.calls, ElementsAre("DrawsIcon 600", "DrawIcon 600 at 0.000000 alignment 7 enabled 0",
                                            "DrawsIcon 605"))
        << "icon 0 draws nothing and asks no provider";
}

// A content that draws its icons otherwise.
class OwnIconsContent : public PlainContent {
public:
    OwnIconsContent() : PlainContent(PMString()) {}
    void DrawPNGIcon(IGraphicsContext*, const PMRect&, const SCListBoxIconID& iIcon, uint16, uint16,
                     SCListBoxIconProvider*) override {
        // Records the icon instead of drawing it, so a test can see what reaches this override.
        icons.push_back(iIcon);
    }
    std::vector<SCListBoxIconID> icons;
};

TEST_F(IconCellPaintersTest, AResourceIconGoesThroughTheContentsOwnPNGIcons) {
    OwnIconsContent content;
    // DrawResourceIcon forwards to the overridable DrawPNGIcon with this plug-in's ID. The
    // override therefore sees resource 600 and the port stays empty.
    content.DrawResourceIcon(&mContext, kIconRect, 600, kAlignCenter, 1, nullptr);
    ASSERT_EQ(content.icons.size(), 1u);
    EXPECT_EQ(content.icons[0].resourceID, 600u);
    EXPECT_EQ(content.icons[0].pluginID, PluginID{0x81C20});
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(IconCellPaintersTest, AContentsIconsNeedAContext) {
    PlainContent content{PMString()};
    // Even icon 0, which would draw nothing, fails the context check first and raises its alert.
    Failure failure =
        FailureOf([&] { content.DrawResourceIcon(nullptr, kIconRect, 0, kAlignLeft, 1, nullptr); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(592, kNeedsContext)));
    failure = FailureOf([&] {
        content.DrawPNGIcon(nullptr, kIconRect, SCListBoxIconID{0, PluginID{}}, kAlignLeft, 1, nullptr);
    });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_THAT(failure.alerts, ElementsAre(ArgumentCheckAlert(614, kNeedsContext)));
}

} // namespace
