/*
 * Checks host::RectangleList, which drops covered rectangles and joins two that together make one
 * rectangle. The reference is EveryRectangleList, a plain model that rescans its whole vector on
 * every call. The fixed cases pin exact answers and the order of the rectangles. The copy and
 * clear cases check that copies stay independent whichever is read first. The last test feeds both
 * lists the same random rectangles from five generators and compares text, count, bounds, Meets,
 * Within, and further adding to what Within left.
 */
#include "runtime/graphics/regions/RectangleList.h"
#include "tests/host/graphics/AreaText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using host::RectangleList;

// True for a rectangle with no positive width or height, including one whose left lies beyond its
// right.
bool Empty(const RECT& rect) {
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

// Shared edges count, so two equal rectangles are each inside the other.
bool Inside(const RECT& inner, const RECT& outer) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The common part of two rectangles; it may come out inverted when they do not overlap, which
// Empty then reports.
RECT Cut(const RECT& rect, const RECT& box) {
    return RECT{std::max(rect.left, box.left), std::max(rect.top, box.top), std::min(rect.right, box.right),
                std::min(rect.bottom, box.bottom)};
}

// The list's documented behaviour done the straightforward way, looking at every rectangle each time:
// what the list must answer, rectangle for rectangle and in the same order.
class EveryRectangleList {
public:
    // An empty rectangle changes nothing. Otherwise the loop stops if some rectangle already
    // covers the new one, and removes those the new one covers. It then joins the new one with the
    // first rectangle sharing its full left and right (a column) or top and bottom (a row) that
    // touches or overlaps it. The joined result goes round again, since it may now cover or join
    // others. Only when nothing joins is it appended, so a joined rectangle moves to the end of
    // the list.
    void Add(RECT rect) {
        if (Empty(rect))
            return;
        for (;;) {
            if (std::any_of(mRectangles.begin(), mRectangles.end(),
                            [&](RECT each) { return Inside(rect, each); }))
                return;
            std::erase_if(mRectangles, [&](RECT each) { return Inside(each, rect); });
            const auto partner = std::find_if(mRectangles.begin(), mRectangles.end(), [&](RECT each) {
                const bool column = each.left == rect.left && each.right == rect.right &&
                                    each.top <= rect.bottom && rect.top <= each.bottom;
                const bool row = each.top == rect.top && each.bottom == rect.bottom &&
                                 each.left <= rect.right && rect.left <= each.right;
                return column || row;
            });
            if (partner == mRectangles.end()) {
                mRectangles.push_back(rect);
                return;
            }
            // Joining {0,0,10,10} with {10,0,20,10} gives their bounding rectangle {0,0,20,10},
            // exact because the two share top and bottom.
            rect = RECT{std::min(rect.left, partner->left), std::min(rect.top, partner->top),
                        std::max(rect.right, partner->right), std::max(rect.bottom, partner->bottom)};
            mRectangles.erase(partner);
        }
    }

    const std::vector<RECT>& Rectangles() const { return mRectangles; }

    // The empty list's bounds are the default RECT; otherwise they are the outermost of every
    // edge.
    RECT Bounds() const {
        if (mRectangles.empty())
            return RECT{};
        RECT bounds = mRectangles.front();
        for (const RECT& each : mRectangles) {
            bounds = RECT{std::min(bounds.left, each.left), std::min(bounds.top, each.top),
                          std::max(bounds.right, each.right), std::max(bounds.bottom, each.bottom)};
        }
        return bounds;
    }

    // True only if some rectangle shares a positive area with rect; touching along an edge does
    // not count.
    bool Meets(const RECT& rect) const {
        return std::any_of(mRectangles.begin(), mRectangles.end(),
                           [&](const RECT& each) { return !Empty(Cut(each, rect)); });
    }

    // Each rectangle is cut to box and kept if any area is left, with no covering or joining, so
    // the result can hold rectangles that Add would have merged.
    EveryRectangleList Within(const RECT& box) const {
        EveryRectangleList inside;
        for (const RECT& each : mRectangles) {
            if (!Empty(Cut(each, box)))
                inside.mRectangles.push_back(Cut(each, box));
        }
        return inside;
    }

private:
    std::vector<RECT> mRectangles;
};

// Makes a rectangle of one kind from the random numbers.
using RandomRect = std::function<RECT(std::mt19937&)>;

// Drawing in int64 lets low and high span the whole int32 range; the drawn value lies between
// them, so the cast keeps it when both fit in int32.
int32 Between(std::mt19937& random, int64 low, int64 high) {
    return static_cast<int32>(std::uniform_int_distribution<int64>(low, high)(random));
}

// Right and bottom are drawn from left or top up to longest further, capped at high, so a
// rectangle comes out empty when they are equal. left + longest is an int64 sum.
RECT RandomAt(std::mt19937& random, int64 low, int64 high, int64 longest) {
    const int32 left = Between(random, low, high);
    const int32 top = Between(random, low, high);
    return RECT{left, top, Between(random, left, std::min(left + longest, high)),
                Between(random, top, std::min(top + longest, high))};
}

// Cells are 10 wide on an 8-by-8 grid and span one to three cells each way, so edges fall on
// multiples of 10 from 0 to 100 and neighbours often share full sides.
RECT RandomCells(std::mt19937& random) {
    constexpr int kCell = 10;
    const int32 column = Between(random, 0, 7);
    const int32 row = Between(random, 0, 7);
    return RECT{column * kCell, row * kCell, (column + Between(random, 1, 3)) * kCell,
                (row + Between(random, 1, 3)) * kCell};
}

TEST(RectangleListTest, AddingKeepsDistantRectanglesApartAndJoinsOnlyWhatMakesOneRectangle) {
    struct Case {
        const char* what;
        std::vector<RECT> added;
        const char* area;
    };
    // In "covering", {0,0,10,10} removes {2,2,5,5} and is appended after {50,0,60,10}. In "a join
    // that covers another", {10,2,15,8} cannot join the first cell because its top and bottom
    // differ. {10,0,20,10} then covers it, removes it and joins the first cell.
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
    // AreaText writes the rectangles in list order, so each expected string fixes the order as
    // well as the content.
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
    // {9,9,50,50} shares the square from 9 to 10 with the first cell.
    EXPECT_TRUE(area.Meets({9, 9, 50, 50}));
    // Cutting gives {10,0,10,10} and {100,100,100,100}, both without area.
    EXPECT_FALSE(area.Meets({10, 0, 100, 100})) << "between them, touching both";
    // The box trims the first cell to start at 5 and the second to end at 105.
    EXPECT_EQ(AreaText(area.Within({5, 5, 105, 200})), "[5 5 10 10] [100 100 105 110]");
    EXPECT_TRUE(area.Within({20, 20, 90, 90}).IsEmpty());
}

TEST(RectangleListTest, CopiesGoTheirOwnWaysOnceOneChanges) {
    RectangleList area;
    area.Add({0, 0, 10, 10});
    area.Add({100, 100, 110, 110});
    RectangleList copy = area;
    RectangleList whole = area.Within({-50, -50, 500, 500});
    // Joining {10,0,20,10} in the copy removes its [0 0 10 10] and appends [0 0 20 10]; neither
    // area nor whole may see that change.
    copy.Add({10, 0, 20, 10});
    whole.Clear();
    EXPECT_EQ(AreaText(area), "[0 0 10 10] [100 100 110 110]");
    EXPECT_EQ(AreaText(copy), "[100 100 110 110] [0 0 20 10]");
    EXPECT_TRUE(whole.IsEmpty());
    // Adding to the original after copying must leave the copy as it was, and the bounds widen to
    // 210.
    area.Add({200, 0, 210, 10});
    EXPECT_EQ(AreaText(copy), "[100 100 110 110] [0 0 20 10]");
    EXPECT_EQ(area.Bounds(), (RECT{0, 0, 210, 110}));
}

TEST(RectangleListTest, RectanglesNotedBeforeACopyAreJoinedAlikeWhicheverCopyIsReadFirst) {
    RectangleList area;
    area.Add({0, 0, 10, 10});
    area.Add({10, 0, 20, 10});
    area.Add({100, 100, 110, 110});
    EXPECT_FALSE(area.IsEmpty());
    EXPECT_EQ(area.Bounds(), (RECT{0, 0, 110, 110})) << "known before any rectangle is joined";
    const RectangleList copy = area;
    // Read first, the copy must already show the joined cells in the model's order: [0 0 20 10]
    // was appended before the third rectangle arrived.
    EXPECT_EQ(AreaText(copy), "[0 0 20 10] [100 100 110 110]");
    area.Add({20, 0, 30, 10});
    // The third cell joins [0 0 20 10], which leaves its place, so the joined row now follows [100
    // 100 110 110].
    EXPECT_EQ(AreaText(area), "[100 100 110 110] [0 0 30 10]");
    EXPECT_EQ(AreaText(copy), "[0 0 20 10] [100 100 110 110]");
}

TEST(RectangleListTest, ClearingLeavesACopyAsItWasAndAddsAnewAsAnEmptyList) {
    RectangleList area;
    area.Add({0, 0, 10, 10});
    area.Add({50, 0, 60, 10});
    const RectangleList kept = area;
    area.Clear();
    EXPECT_TRUE(area.IsEmpty());
    EXPECT_EQ(area.Bounds(), RECT{});
    EXPECT_EQ(AreaText(kept), "[0 0 10 10] [50 0 60 10]");
    // Alone now, it keeps its memory through the next clearing; what it answers starts afresh.
    area.Add({200, 0, 210, 10});
    EXPECT_EQ(AreaText(area), "[200 0 210 10]");
    area.Clear();
    EXPECT_EQ(area.Count(), 0U);
    // After the second clear, count and Meets must answer as for an empty list, even over a box
    // covering what was there before.
    EXPECT_FALSE(area.Meets({0, 0, 1000, 1000}));
    area.Add({10, 0, 20, 10});
    area.Add({0, 0, 10, 10});
    // Added right cell first, the two still join into one.
    EXPECT_EQ(AreaText(area), "[0 0 20 10]");
    EXPECT_EQ(area.Bounds(), (RECT{0, 0, 20, 10}));
    EXPECT_EQ(AreaText(kept), "[0 0 10 10] [50 0 60 10]");
}

TEST(RectangleListTest, TheEnclosingRectangleRoundsEachEdgeOutwards) {
    // Left and top go down to whole numbers and right and bottom go up: -0.5 becomes -1 and 19.01
    // becomes 20, while 10 stays 10.
    EXPECT_EQ(host::EnclosingRect(PMRect(0.5, -0.5, 10, 19.01)), (RECT{0, -1, 10, 20}));
    // Values beyond 32 bits are clamped to INT32_MIN and INT32_MAX.
    EXPECT_EQ(host::EnclosingRect(PMRect(-1e12, 0, 1e12, 1)), (RECT{INT32_MIN, 0, INT32_MAX, 1}));
}

TEST(RectangleListTest, AnswersAsLookingAtEveryRectangleWould) {
    constexpr int64 kLowest = std::numeric_limits<int32>::min();
    constexpr int64 kHighest = std::numeric_limits<int32>::max();
    struct Case {
        const char* what;
        RandomRect rect;
    };
    // The generators range from joins on a small grid, through dense overlaps and rare large
    // rectangles among small ones, to edges anywhere in the int32 range and right at its two ends.
    const Case cases[] = {
        {"cells of a small grid, joining and covering", RandomCells},
        {"small ones crowded together", [](std::mt19937& random) { return RandomAt(random, 0, 60, 20); }},
        {"small and large ones scattered",
         [](std::mt19937& random) {
             // About one rectangle in ten may reach 3000 long; the rest are at most 12.
             return RandomAt(random, -5000, 5000, Between(random, 0, 9) == 0 ? 3000 : 12);
         }},
        {"anywhere in 32 bits",
         [](std::mt19937& random) { return RandomAt(random, kLowest, kHighest, kHighest); }},
        {"at the edges of 32 bits",
         [](std::mt19937& random) {
             // Half the rectangles lie within 100 of INT32_MIN and half within 100 of INT32_MAX.
             return Between(random, 0, 1) ? RandomAt(random, kLowest, kLowest + 100, 50)
                                          : RandomAt(random, kHighest - 100, kHighest, 50);
         }},
    };
    constexpr int kSeeds = 4;
    constexpr int kAdded = 400;
    constexpr int kQueriesEvery = 50;
    for (const Case& each : cases) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SCOPED_TRACE(testing::Message() << each.what << ", seed " << seed);
            // Seeding with 1 to 4 makes every run repeat the same rectangles.
            std::mt19937 random(seed);
            RectangleList area;
            EveryRectangleList expected;
            for (int added = 1; added <= kAdded; ++added) {
                // Both lists get the same rectangle, and the box below comes from the same
                // generator, so both see identical input.
                const RECT rect = each.rect(random);
                area.Add(rect);
                expected.Add(rect);
                // Queries run at every 50th addition, 8 times per seed over 400 additions.
                if (added % kQueriesEvery != 0)
                    continue;
                // ASSERT ends the test at the first difference in content or order, so a diverged
                // list is reported once.
                ASSERT_EQ(AreaText(area), AreaText(expected.Rectangles())) << "after " << added;
                EXPECT_EQ(area.Count(), expected.Rectangles().size());
                EXPECT_EQ(area.Bounds(), expected.Bounds());
                const RECT box = each.rect(random);
                EXPECT_EQ(area.Meets(box), expected.Meets(box));
                EXPECT_EQ(AreaText(area.Within(box)), AreaText(expected.Within(box).Rectangles()));
                // What Within leaves may hold rectangles that cover or join others; adding goes on alike.
                RectangleList inside = area.Within(box);
                EveryRectangleList expectedInside = expected.Within(box);
                // 50 more rectangles go to each trimmed list, so covering and joining must also
                // work on what Within left.
                for (int more = 0; more < kQueriesEvery; ++more) {
                    const RECT rect = each.rect(random);
                    inside.Add(rect);
                    expectedInside.Add(rect);
                }
                ASSERT_EQ(AreaText(inside), AreaText(expectedInside.Rectangles()))
                    << "added to the part within";
            }
        }
    }
}

} // namespace
