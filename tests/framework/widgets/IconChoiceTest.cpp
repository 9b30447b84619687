/*
 * Tests the icon-choosing helpers against the fixture's drawing host, which starts bright at view
 * scale 1.0 with no icons loaded. GetUILook reports the host's brightness and the view's scale.
 * SelectThemedIconID and SelectScaledIconID turn a base ID into its dark or scaled variant.
 * ApplyIconScale shrinks a matrix so a scaled resource draws at its one-times size, and
 * LoadIconArt loads a PNG resource by the ID as given.
 */
#include "framework/widgets/IconResources.h"

#include "sdk/graphics/IWidgetDrawUtils.h"
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PNGArt.h"
#include "tests/framework/widgets/PainterFixture.h"

#include <gtest/gtest.h>

namespace {

class IconChoiceTest : public PainterFixture {};

TEST_F(IconChoiceTest, TheLookIsTheHostsBrightnessAndTheViewsScale) {
    SCUILook look = GetUILook(AnyView());
    EXPECT_FALSE(look.dark);
    EXPECT_EQ(look.viewScale, 1.0f);
    Graphics().SetUIBright(false);
    Graphics().SetViewScale(1.25);
    look = GetUILook(AnyView());
    EXPECT_TRUE(look.dark);
    EXPECT_EQ(look.viewScale, 1.25f);
}

TEST_F(IconChoiceTest, TheDarkUIChoosesThePNGFiveAbove) {
    EXPECT_EQ(SelectThemedIconID(100), 100u);
    Graphics().SetUIBright(false);
    // The dark UI adds 5 to the ID, so 100 becomes 105.
    EXPECT_EQ(SelectThemedIconID(100), 105u);
}

TEST_F(IconChoiceTest, TheViewScaleChoosesTheVariantByExactComparison) {
    struct Case {
        PMReal viewScale;
        uint32 id;
        float resourceScale;
    };
    // Only the listed scales pick a variant, in pairs such as 1.25 and 1.5 both giving 12100 at
    // 1.5; any other value, such as 1.1, 1.5000001 or 4.0, keeps 100 and 1.0.
    for (Case each : {Case{1.0, 100, 1.0f}, Case{1.1, 100, 1.0f}, Case{1.25, 12100, 1.5f},
                      Case{1.5, 12100, 1.5f}, Case{1.75, 6100, 2.0f}, Case{2.0, 6100, 2.0f},
                      Case{2.25, 24100, 2.5f}, Case{2.5, 24100, 2.5f}, Case{2.75, 18100, 3.0f},
                      Case{3.0, 18100, 3.0f}, Case{1.5000001, 100, 1.0f}, Case{4.0, 100, 1.0f}}) {
        Graphics().SetViewScale(each.viewScale);
        // Seeded with 9.0 so the test can see whether the call writes it.
        float resourceScale = 9.0f;
        EXPECT_EQ(SelectScaledIconID(100, AnyView(), resourceScale), each.id) << each.viewScale;
        EXPECT_EQ(resourceScale, each.resourceScale) << each.viewScale;
    }
}

TEST_F(IconChoiceTest, WithoutAViewTheIDStaysAndTheScaleIsUntouched) {
    Graphics().SetViewScale(2.0);
    float resourceScale = 9.0f;
    EXPECT_EQ(SelectScaledIconID(100, nullptr, resourceScale), 100u);
    EXPECT_EQ(resourceScale, 9.0f);
}

TEST_F(IconChoiceTest, ApplyIconScaleDrawsTheHostsResourceAtItsOneTimesSize) {
    struct Case {
        PMReal viewScale;
        double factor;
    };
    // The factor is one over the scale of the resource drawn, so 2.0 gives 0.5; 0.75 stays at 1.0,
    // and unlike SelectScaledIconID, 4.0 gives 0.25.
    for (Case each : {Case{0.75, 1.0}, Case{1.0, 1.0}, Case{1.25, 0.67}, Case{1.5, 1.0 / 1.5},
                      Case{1.75, 0.5}, Case{2.0, 0.5}, Case{2.25, 0.4}, Case{2.5, 1.0 / 2.5},
                      Case{2.75, 1.0 / 3.0}, Case{3.0, 1.0 / 3.0}, Case{4.0, 0.25}}) {
        Graphics().SetViewScale(each.viewScale);
        PMMatrix matrix;
        ApplyIconScale(AnyView(), 100, matrix);
        EXPECT_EQ(matrix, PMMatrix(each.factor, 0, 0, each.factor, 0, 0)) << each.viewScale;
    }
}

TEST_F(IconChoiceTest, ApplyIconScaleLeavesTheMatrixWithoutAViewOrTheHostsUtility) {
    Graphics().SetViewScale(2.0);
    PMMatrix matrix;
    matrix.Translate(3, 4);
    // Neither a null view nor a host without the draw utility touches the matrix, so only the
    // translation by (3, 4) remains.
    ApplyIconScale(nullptr, 100, matrix);
    TheHost().SetUtilityAvailable(IWidgetDrawUtils::kDefaultIID, false);
    ApplyIconScale(AnyView(), 100, matrix);
    EXPECT_EQ(matrix, PMMatrix(1, 0, 0, 1, 3, 4));
}

TEST_F(IconChoiceTest, LoadIconArtLoadsTheOwnPNGResourceAsItStands) {
    Graphics().LoadIcons(
        R"({"pluginID": "0x81C20", "icons": {"100": {"kind": "png", "width": 16, "height": 8}}})");
    PNGArt art;
    EXPECT_TRUE(LoadIconArt(&mContext, 100, art));
    EXPECT_EQ(art.GetWidth(), 16.0);
    // LoadIconArt makes no dark choice of its own, so 105 fails when only 100 is loaded.
    EXPECT_FALSE(LoadIconArt(&mContext, 105, art)) << "no dark variant in the resources";
    EXPECT_FALSE(LoadIconArt(&mContext, 0, art));
    EXPECT_FALSE(LoadIconArt(nullptr, 100, art));
}

} // namespace
