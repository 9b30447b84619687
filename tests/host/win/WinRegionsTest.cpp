/*
 * Checks the host's region functions: regions are built from rectangles or a RectangleList,
 * queried through GetRgnBox, RectInRegion and RegionArea, and deleted with DeleteObject. The
 * fixture reads host::LiveRegionCount before each test and requires the same count afterwards, so
 * every test must delete each region it makes. A deleted handle must then answer as an error or as
 * empty.
 */
#include "win/WinRegions.h"

#include "runtime/graphics/regions/LiveRegions.h"

#include <gtest/gtest.h>

namespace {

// Every test deletes what it creates: the live count is back where it started.
class WinRegionsTest : public testing::Test {
protected:
    // LiveNow reports only the change since this baseline, so regions already alive before the
    // test do not affect the expected counts.
    void SetUp() override { mLiveAtStart = host::LiveRegionCount(); }
    void TearDown() override {
        EXPECT_EQ(host::LiveRegionCount(), mLiveAtStart) << "a region was never deleted";
    }

    int LiveNow() const { return host::LiveRegionCount() - mLiveAtStart; }

private:
    int mLiveAtStart = 0;
};

TEST_F(WinRegionsTest, ARegionLivesUntilItIsDeleted) {
    HRGN first = CreateRectRgn(0, 0, 10, 10);
    HRGN second = CreateRectRgn(5, 5, 6, 6);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(LiveNow(), 2);
    EXPECT_EQ(DeleteObject(first), TRUE);
    EXPECT_EQ(LiveNow(), 1);
    // A second delete of the same handle, a null handle and a pointer that was never a region all
    // fail and leave the count unchanged.
    EXPECT_EQ(DeleteObject(first), FALSE) << "deleted twice";
    EXPECT_EQ(DeleteObject(nullptr), FALSE);
    int notARegion = 0;
    EXPECT_EQ(DeleteObject(&notARegion), FALSE);
    EXPECT_EQ(DeleteObject(second), TRUE);
    EXPECT_EQ(LiveNow(), 0);
}

TEST_F(WinRegionsTest, TheBoxIsTheRectangleWithItsCornersInOrder) {
    // Corners given the wrong way round are sorted per axis: left 10 and right -5 become -5 and
    // 10; top 20 and bottom 4 become 4 and 20.
    HRGN region = CreateRectRgn(10, 20, -5, 4);
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{-5, 4, 10, 20}));
    EXPECT_EQ(GetRgnBox(region, nullptr), RGN_ERROR);
    DeleteObject(region);

    // Zero width (left and right both 3) makes the region empty, which gives NULLREGION and an
    // all-zero box.
    HRGN empty = CreateRectRgn(3, 3, 3, 9);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_EQ(box, RECT{});
    DeleteObject(empty);

    RECT untouched{1, 2, 3, 4};
    // The handle is already deleted here, so the call fails and leaves the caller's rectangle as
    // it was.
    EXPECT_EQ(GetRgnBox(empty, &untouched), RGN_ERROR) << "a deleted region";
    EXPECT_EQ(untouched, (RECT{1, 2, 3, 4}));
}

TEST_F(WinRegionsTest, ARectangleIsInTheRegionWhenTheyShareAnyArea) {
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    struct Case {
        RECT rect;
        BOOL inside;
    };
    // Edges are half-open: {10, 0, 20, 10} only touches the right edge at 10 and shares no area,
    // while {9, 9, 20, 20} shares the cell from 9 to 10. A reversed rectangle is sorted first, and
    // a zero-width one never shares area.
    for (Case each : {Case{{2, 2, 4, 4}, TRUE}, Case{{-5, -5, 1, 1}, TRUE}, Case{{9, 9, 20, 20}, TRUE},
                      Case{{4, 4, 2, 2}, TRUE}, Case{{10, 0, 20, 10}, FALSE}, Case{{0, 10, 10, 20}, FALSE},
                      Case{{-5, -5, 0, 0}, FALSE}, Case{{3, 3, 3, 8}, FALSE}}) {
        EXPECT_EQ(RectInRegion(region, &each.rect), each.inside)
            << each.rect.left << "," << each.rect.top << "," << each.rect.right << "," << each.rect.bottom;
    }
    EXPECT_EQ(RectInRegion(region, nullptr), FALSE);
    DeleteObject(region);
    RECT any{0, 0, 5, 5};
    EXPECT_EQ(RectInRegion(region, &any), FALSE) << "a deleted region";
    EXPECT_EQ(RectInRegion(nullptr, &any), FALSE);

    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(RectInRegion(empty, &any), FALSE);
    DeleteObject(empty);
}

TEST_F(WinRegionsTest, ARegionOfSeveralRectanglesHasNoAreaBetweenThem) {
    const host::RectangleList cells = [] {
        host::RectangleList area;
        area.Add({0, 0, 10, 10});
        area.Add({100, 0, 110, 10});
        return area;
    }();
    HRGN region = host::CreateRegion(cells);
    RECT box;
    // Two disjoint rectangles make a COMPLEXREGION whose box spans both of them, yet the gap
    // between them lies inside that box and still is not in the region.
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 110, 10}));
    RECT between{20, 0, 90, 10};
    RECT second{105, 5, 106, 6};
    EXPECT_EQ(RectInRegion(region, &between), FALSE);
    EXPECT_EQ(RectInRegion(region, &second), TRUE);
    EXPECT_EQ(host::RegionArea(region).Rectangles().size(), 2u);
    DeleteObject(region);
    EXPECT_TRUE(host::RegionArea(region).IsEmpty()) << "a deleted region";
}

} // namespace
