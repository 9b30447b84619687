/*
 * Tests IsDarkColor, which judges components in 0 to 1, and SCColor, which stores them with a
 * validity flag and a darkness flag set by its constructors. The cases put the dark boundary at a
 * lightness L* of 50: grey 118 falls just below it and grey 119 at it. Values far outside the
 * range must still give an answer. Scale changes the components but keeps the darkness flag, and a
 * cleared colour stays zero and invalid when scaled.
 */
#include "framework/widgets/SCColor.h"

#include <gtest/gtest.h>

namespace {

TEST(IsDarkColorTest, DarkBelowHalfTheLightness) {
    struct Case {
        const char* what;
        double red, green, blue;
        bool dark;
    };
    for (Case each : {
             // Pure blue is dark while pure red and green are not, so equal component values do
             // not give equal lightness.
             Case{"black", 0, 0, 0, true},
             Case{"white", 1, 1, 1, false},
             Case{"grey 118 (L* 49.6)", 118 / 255.0, 118 / 255.0, 118 / 255.0, true},
             Case{"grey 119 (L* 50.0)", 119 / 255.0, 119 / 255.0, 119 / 255.0, false},
             Case{"blue", 0, 0, 1, true},
             Case{"red", 1, 0, 0, false},
             Case{"green", 0, 1, 0, false},
             Case{"a grey in the linear part of sRGB", 0.04, 0.04, 0.04, true},
             Case{"far above the range", 1e300, 1e300, 1e300, false},
             Case{"far below the range", -1e300, -1e300, -1e300, true},
         }) {
        EXPECT_EQ(IsDarkColor(each.red, each.green, each.blue), each.dark) << each.what;
    }
}

TEST(SCColorTest, ConstructorsMakeAValidColourThatKnowsItsDarkness) {
    // A single int16 level sets all three components to level/255, so 255 gives 1.0 each.
    const SCColor white(int16{255});
    EXPECT_EQ(white.red, 1.0);
    EXPECT_EQ(white.green, 1.0);
    EXPECT_EQ(white.blue, 1.0);
    EXPECT_EQ(white.isValid, 1);
    EXPECT_EQ(white.isDark, 0);

    const SCColor levels(int16{0}, int16{51}, int16{255});
    // 51/255 is 0.2.
    EXPECT_EQ(levels.green, 51 / 255.0);
    EXPECT_EQ(levels.isDark, 1) << "mostly blue";

    const SCColor components(0.25, 0.5, 0.75);
    EXPECT_EQ(components.red, 0.25);
    EXPECT_EQ(components.blue, 0.75);
    EXPECT_EQ(components.isValid, 1);

    // A default-made colour is not valid.
    EXPECT_EQ(SCColor().isValid, 0);
}

TEST(SCColorTest, ScaleChangesTheComponentsButNotTheDarkness) {
    SCColor color(int16{246});
    // 246/255 * 0.4 is about 0.386, a dark grey, yet isDark stays 0 from construction.
    color.Scale(0.4);
    EXPECT_DOUBLE_EQ(color.red, 246 / 255.0 * 0.4);
    EXPECT_EQ(color.isDark, 0) << "kept from before";
}

TEST(SCColorTest, ClearedColourIsNoColourAndScalingLeavesItSo) {
    SCColor color(0.2, 0.4, 0.6);
    color.Clear();
    color.Scale(2.0);
    EXPECT_EQ(color.red, 0.0);
    EXPECT_EQ(color.green, 0.0);
    EXPECT_EQ(color.blue, 0.0);
    EXPECT_EQ(color.isDark, 0);
    EXPECT_EQ(color.isValid, 0);
}

} // namespace
