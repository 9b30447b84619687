/*
 * Checks RectangleList: adding drops empty rectangles and ones already covered, removes earlier
 * ones that the new one covers, and joins neighbours only when their union is itself a rectangle,
 * keeping the rest in the order they were added. It also checks Bounds, Meets, Within and
 * EnclosingRect.
 */
#include "runtime/graphics/RectangleList.h"
#include "tests/host/graphics/AreaText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::RectangleList;

TEST(RectangleListTest, AddingKeepsDistantRectanglesApartAndJoinsOnlyWhatMakesOneRectangle) {
    struct Case {
        const char* what;
        std::vector<RECT> added;
        const char* area;
    };
    // In "covering", [0 0 10 10] removes the [2 2 5 5] it covers and goes after [50 0 60 10]; in
    // "a join that covers another", [10 0 20 10] swallows [10 2 15 8] and then joins [0 0 10 10].
    const Case cases[] = {
        {"empty ones", {{0, 0, 0, 10}, {5, 5, 9, 5}}, ""},
        {"distant cells", {{0, 0, 10, 10}, {100, 100, 110, 110}}, "[0 0 10 10] [100 100 110 110]"},
        {"covered", {{0, 0, 10, 10}, {2, 2, 5, 5}}, "[0 0 10 10]"},
        {"covering", {{2, 2, 5, 5}, {50, 0, 60, 10}, {0, 0, 10, 10}}, "[50 0 60 10] [0 0 10 10]"},
        {"a row of cells", {{0, 0, 10, 10}, {10, 0, 20, 10}, {20, 0, 30, 10}}, "[0 0 30 10]"},
        {"a column", {{0, 10, 10, 20}, {0, 0, 10, 10}}, "[0 0 10 20]"},
        {"a join that covers another", {{0, 0, 10, 10}, {10, 2, 15, 8}, {10, 0, 20, 10}}, "[0 0 20 10]"},
        {"overlapping, not one rectangle", {{0, 0, 10, 10}, {5, 5, 15, 15}}, "[0 0 10 10] [5 5 15 15]"},
    };
    for (const Case& each : cases) {
        RectangleList area;
        for (const RECT& rect : each.added)
            area.Add(rect);
        EXPECT_EQ(AreaText(area), each.area) << each.what;
    }
}

TEST(RectangleListTest, BoundsMeetingAndTheAreaWithinABox) {
    RectangleList area;
    EXPECT_EQ(area.Bounds(), RECT{});
    area.Add({0, 0, 10, 10});
    area.Add({100, 100, 110, 110});
    EXPECT_EQ(area.Bounds(), (RECT{0, 0, 110, 110}));
    EXPECT_TRUE(area.Meets({9, 9, 50, 50}));
    // Rectangles leave out their right and bottom edges, so a box that only touches edges does not
    // meet them.
    EXPECT_FALSE(area.Meets({10, 0, 100, 100})) << "between them, touching both";
    // Within clips each rectangle to the box and drops the ones outside it.
    EXPECT_EQ(AreaText(area.Within({5, 5, 105, 200})), "[5 5 10 10] [100 100 105 110]");
    EXPECT_TRUE(area.Within({20, 20, 90, 90}).IsEmpty());
}

TEST(RectangleListTest, TheEnclosingRectangleRoundsEachEdgeOutwards) {
    // Left and top are rounded down, right and bottom up: 0.5 gives 0, -0.5 gives -1 and 19.01
    // gives 20.
    EXPECT_EQ(host::EnclosingRect(PMRect(0.5, -0.5, 10, 19.01)), (RECT{0, -1, 10, 20}));
    // Values beyond the int32 range are clamped to its limits.
    EXPECT_EQ(host::EnclosingRect(PMRect(-1e12, 0, 1e12, 1)), (RECT{INT32_MIN, 0, INT32_MAX, 1}));
}

} // namespace
