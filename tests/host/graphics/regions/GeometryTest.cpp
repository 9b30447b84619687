/*
 * Checks the value types PMRect and PMMatrix. PMRect is a rectangle given as left, top, right and
 * bottom edges that moves, insets, rounds, intersects and converts to a 32-bit SysRect. PMMatrix
 * is a six-number matrix built up by Scale and Translate calls. PMRect holds its left and top
 * edges but not its right and bottom ones, and rectangles that only touch share no area. The
 * matrix tests fix the order in which chained operations compose.
 */
#include "sdk/graphics/PMMatrix.h"
#include "sdk/graphics/PMRect.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PMRectTest, MovesAndInsetsKeepTheSizeOrShrinkBothSides) {
    PMRect rect(10.0, 20.0, 30.0, 60.0);
    EXPECT_EQ(rect.Width(), 20.0);
    EXPECT_EQ(rect.Height(), 40.0);
    // MoveTo places the left-top corner and keeps the size: width 20 and height 40 put the right
    // edge at 20 and the bottom at 45.
    rect.MoveTo(PMPoint(0.0, 5.0));
    EXPECT_EQ(rect, PMRect(0.0, 5.0, 20.0, 45.0));
    rect.MoveRel(-2.0, 3.0);
    EXPECT_EQ(rect, PMRect(-2.0, 8.0, 18.0, 48.0));
    // A negative inset grows the rectangle: -1 moves the top from 8 to 7 and the bottom from 48 to
    // 49, each side by the full amount.
    rect.Inset(0.0, -1.0);
    EXPECT_EQ(rect, PMRect(-2.0, 7.0, 18.0, 49.0));
    // Inset(2, 1) takes 2 from both horizontal sides and 1 from both vertical ones, so the width
    // drops by 4, from 20 to 16.
    rect.Inset(2.0, 1.0);
    EXPECT_EQ(rect, PMRect(0.0, 8.0, 16.0, 48.0));
}

TEST(PMRectTest, RoundsEachEdgeToTheNearestWholeNumberHalvesUp) {
    // Halves go toward positive infinity: 0.5 becomes 1, -0.5 becomes 0 and -2.5 becomes -2, while
    // 2.49 rounds down to 2.
    PMRect rect(0.5, -0.5, 2.49, -2.5);
    rect.Round();
    EXPECT_EQ(rect, PMRect(1.0, 0.0, 2.0, -2.0));
}

TEST(PMRectTest, IsEmptyWithoutAPositiveWidthOrHeight) {
    EXPECT_FALSE(PMRect(0, 0, 1, 1).IsEmpty());
    EXPECT_TRUE(PMRect(0, 0, 0, 1).IsEmpty());
    EXPECT_TRUE(PMRect(0, 0, 1, 0).IsEmpty());
    // A left edge beyond the right edge counts as empty, not as a rectangle of negative width.
    EXPECT_TRUE(PMRect(5, 0, 1, 1).IsEmpty());
}

TEST(PMRectTest, IntersectionIsTheCommonPartOrTheEmptyRectangle) {
    EXPECT_EQ(Intersection(PMRect(0, 0, 10, 10), PMRect(5, -5, 20, 8)), PMRect(5, 0, 10, 8));
    // Rectangles meeting only along x = 10 have no common area, and the answer is the default
    // PMRect rather than a zero-width strip.
    EXPECT_EQ(Intersection(PMRect(0, 0, 10, 10), PMRect(10, 0, 20, 10)), PMRect());
    EXPECT_EQ(Intersection(PMRect(0, 0, 10, 10), PMRect(30, 30, 40, 40)), PMRect());
}

TEST(PMRectTest, HoldsItsLeftAndTopEdgesButNotItsRightAndBottomOnes) {
    const PMRect rect(10.0, 20.0, 30.0, 40.0);
    struct Case {
        const char* where;
        PMPoint point;
        bool in;
    };
    for (Case each : {Case{"inside", {15.0, 25.0}, true}, Case{"left-top corner", {10.0, 20.0}, true},
                      Case{"left edge", {10.0, 39.9}, true}, Case{"top edge", {29.9, 20.0}, true},
                      Case{"right edge", {30.0, 25.0}, false}, Case{"bottom edge", {15.0, 40.0}, false},
                      Case{"right-bottom corner", {30.0, 40.0}, false},
                      Case{"left of it", {9.99, 25.0}, false}, Case{"above it", {15.0, 19.99}, false}}) {
        EXPECT_EQ(rect.PointIn(each.point), each.in) << each.where;
    }
    EXPECT_FALSE(kEmptyRect.PointIn(PMPoint(0.0, 0.0))) << "an empty rectangle holds no point";
    // A zero-width rectangle holds no point, not even one on its left edge.
    EXPECT_FALSE(PMRect(5.0, 5.0, 5.0, 10.0).PointIn(PMPoint(5.0, 6.0)));
}

TEST(PMRectTest, IntersectWhenTheyShareAnAreaNotWhenTheyOnlyTouch) {
    const PMRect rect(0.0, 0.0, 10.0, 10.0);
    EXPECT_TRUE(Intersect(rect, PMRect(9.0, 9.0, 20.0, 20.0)));
    EXPECT_TRUE(Intersect(rect, PMRect(2.0, 2.0, 3.0, 3.0)));
    EXPECT_FALSE(Intersect(rect, PMRect(10.0, 0.0, 20.0, 10.0))) << "a shared edge";
    EXPECT_FALSE(Intersect(rect, PMRect(10.0, 10.0, 20.0, 20.0))) << "a shared corner";
    EXPECT_FALSE(Intersect(rect, PMRect(5.0, 5.0, 5.0, 8.0))) << "no width";
    EXPECT_FALSE(Intersect(rect, PMRect(8.0, 2.0, 3.0, 4.0))) << "left beyond right";
    EXPECT_EQ(kEmptyRect, PMRect(0.0, 0.0, 0.0, 0.0));
}

TEST(PMRectTest, ToSysRoundsAndStaysWithinThe32BitRange) {
    // ToSys rounds the way Round does: 0.5 becomes 1, -1.5 becomes -1 and 9.6 becomes 10.
    EXPECT_EQ(PMRect(0.4, 0.5, 9.6, -1.5).ToSys(), (SysRect{0, 1, 10, -1}));
    const double huge = 1e12;
    // Edges of plus or minus 1e12 are clamped to the int32 limits instead of wrapping.
    EXPECT_EQ(PMRect(-huge, 0, huge, 0).ToSys(),
              (SysRect{std::numeric_limits<int32>::min(), 0, std::numeric_limits<int32>::max(), 0}));
}

TEST(PMMatrixTest, LaterOperationsApplyAfterEarlierOnes) {
    PMMatrix scaledThenMoved;
    scaledThenMoved.Scale(0.5, 2.0);
    scaledThenMoved.Translate(10.0, 20.0);
    EXPECT_EQ(scaledThenMoved, PMMatrix(0.5, 0.0, 0.0, 2.0, 10.0, 20.0));
    // Scale then Translate: (4, 4) is scaled to (2, 8) and then moved to (12, 28), so the later
    // translation is not scaled.
    EXPECT_EQ(scaledThenMoved.Transform(PMPoint(4.0, 4.0)), PMPoint(12.0, 28.0));

    PMMatrix movedThenScaled;
    movedThenScaled.Translate(10.0, 20.0);
    movedThenScaled.Scale(0.5, 2.0);
    // Translate then Scale: (4, 4) moves to (14, 24) and is then scaled to (7, 48).
    EXPECT_EQ(movedThenScaled.Transform(PMPoint(4.0, 4.0)), PMPoint(7.0, 48.0));
}

TEST(PMMatrixTest, StartsAsTheIdentity) {
    EXPECT_EQ(PMMatrix().Transform(PMPoint(3.0, -4.0)), PMPoint(3.0, -4.0));
    EXPECT_EQ(PMMatrix(), PMMatrix(1, 0, 0, 1, 0, 0));
}

} // namespace
