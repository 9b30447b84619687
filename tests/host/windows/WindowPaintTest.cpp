/*
 * Checks how a window gathers invalidated areas into an update region and paints them: which views
 * draw, in which order, with which part of the region, and where each is placed. ViewFixture
 * provides the panel and its views. Log() records each view's draw with its clipped area, and
 * mPort records the placement calls. The fixture counts live regions at set-up and expects the
 * same count at tear-down, so any region a test creates must be deleted.
 */
#include "runtime/idle/IdleStep.h"
#include "runtime/windows/Desktop.h"
#include "tests/host/widgets/ViewFixture.h"
#include "win/WinRegions.h"

#include <functional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WindowPaintTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Baseline taken after the fixture is set up, so only regions made during the test count.
        mLiveRegionsAtStart = host::LiveRegionCount();
    }
    void TearDown() override {
        EXPECT_EQ(host::LiveRegionCount(), mLiveRegionsAtStart) << "a region was never deleted";
        ViewFixture::TearDown();
    }

private:
    int mLiveRegionsAtStart = 0;
};

TEST_F(WindowPaintTest, APaintDrawsParentsFirstWithTheRegionCutToEachBox) {
    host::Window& window = OpenPanel();
    const PMRect groupCells(0, 0, 30, 10);
    // The group's cells (0, 0, 30, 10) become window area [10 20 40 30], because the group's
    // content origin is at (10, 20).
    Widget(kGroup)->Invalidate(&groupCells);
    Widget(kCorner)->Invalidate();
    EXPECT_EQ(AreaText(window.UpdateRegion()), "[10 20 40 30] [200 150 290 190]");

    // Paints parents first, each with the region cut to its box. For example, the view 0x12 gets
    // [15 25 35 30], its box [15 25 35 35] cut by the group's invalid area.
    TheHost().RunIdle(0);
    EXPECT_THAT(Log(), ElementsAre("0x10 Draw [10 20 40 30] [200 150 290 190]", "0x11 Draw [10 20 40 30]",
                                   "0x12 Draw [15 25 35 30]", "0x13 Draw [200 150 290 190]"));
    EXPECT_THAT(mPort.Texts(),
                ElementsAre("PlaceView 0 0 10 20 40 30 200 150 290 190", "PlaceView 10 20 10 20 40 30",
                            "PlaceView 15 25 15 25 35 30", "PlaceView 200 150 200 150 290 190"))
        << "each view placed at its content origin";
    EXPECT_TRUE(window.UpdateRegion().IsEmpty());

    Log().clear();
    mPort.Clear();
    // Nothing is pending, so this step paints and places nothing.
    TheHost().RunIdle(0);
    EXPECT_THAT(Log(), IsEmpty()) << "a quiet step paints nothing";
    EXPECT_THAT(mPort.Texts(), IsEmpty());
}

TEST_F(WindowPaintTest, TheRegionKeepsDistantRectanglesApart) {
    host::Window& window = OpenPanel();
    const PMRect first(0, 0, 5, 5);
    // 90.5 plus the group's origin of 10 gives 100.5, which the region widens to the pixel edge
    // 100.
    const PMRect second(90.5, 90, 100, 100);
    Widget(kGroup)->Invalidate(&first);
    Widget(kGroup)->Invalidate(&second);
    EXPECT_EQ(AreaText(window.UpdateRegion()), "[10 20 15 25] [100 110 110 120]");
    // The two areas stay separate rather than merging into their bounding box, so the view lying
    // between them draws nothing.
    window.Paint();
    EXPECT_THAT(Log(), ElementsAre("0x10 Draw [10 20 15 25] [100 110 110 120]",
                                   "0x11 Draw [10 20 15 25] [100 110 110 120]"))
        << "the widget between them is not drawn";
}

TEST_F(WindowPaintTest, InvalidatingAHiddenViewOrOneInNoWindowDoesNothing) {
    IControlView* inner = Widget(kInner);
    // The panel is closed, so this invalidation has nowhere to go.
    inner->Invalidate();
    EXPECT_EQ(TheHost().Desktop().Windows().Find(kPanel), nullptr) << "a closed panel has no window";

    host::Window& window = OpenPanel();
    const PMRect cell(3, 40, 10, 45);
    // Hides the view itself first, then its parent; either way the view must add nothing.
    const std::function<void(bool16)> hiders[] = {
        [&](bool16 iShow) { inner->Show(iShow); },
        [&](bool16 iShow) { Widget(kGroup)->Show(iShow); },
    };
    for (const auto& hide : hiders) {
        hide(kFalse);
        // Paints away whatever the hide added, so the check sees only the invalidations that
        // follow.
        window.Paint();
        inner->Invalidate();
        inner->Invalidate(&cell);
        EXPECT_TRUE(window.UpdateRegion().IsEmpty());
        hide(kTrue);
    }
}

TEST_F(WindowPaintTest, AViewInvalidatesWithinItsBoxAndWhereItWasAndIs) {
    host::Window& window = OpenPanel();
    IControlView* inner = Widget(kInner);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* region;
    };
    // Reaches past the view's box; once clipped, the right edge 2.5 lands at 15 + 2.5 = 17.5 and
    // widens to 18.
    const PMRect beyond(-100, -100, 2.5, 100);
    // A move invalidates both the old box and the new one. With kFalse, a frame changes without
    // invalidating. A frame past the parent's right edge of 110 is cut to [100 25 110 35]. A
    // second Hide has nothing visible left to invalidate.
    const Case cases[] = {
        {"part of a cell beyond the box", [&] { inner->Invalidate(&beyond); }, "[15 25 18 35]"},
        {"the same frame", [&] { inner->SetFrame(PMRect(5, 5, 25, 15)); }, ""},
        {"a move", [&] { inner->MoveTo(PMPoint(5, 85)); }, "[15 25 35 35] [15 105 35 115]"},
        {"a move back, not redrawn", [&] { inner->SetFrame(PMRect(5, 5, 25, 15), kFalse); }, ""},
        {"beyond the parent's box", [&] { inner->SetFrame(PMRect(90, 5, 110, 15)); },
         "[15 25 35 35] [100 25 110 35]"},
        {"hidden", [&] { inner->Hide(); }, "[100 25 110 35]"},
        {"hidden again", [&] { inner->Hide(); }, ""},
    };
    for (const Case& each : cases) {
        each.change();
        EXPECT_EQ(AreaText(window.UpdateRegion()), each.region) << each.what;
        // Painting after each case empties the region, so the next case shows only its own change.
        window.Paint();
    }
}

TEST_F(WindowPaintTest, ForceRedrawPaintsAtOnce) {
    host::Window& window = OpenPanel();
    // Paints at once and leaves nothing pending; a null region means the whole box.
    Widget(kGroup)->ForceRedraw(nullptr, kTrue);
    EXPECT_THAT(Log(), ElementsAre("0x11 Draw [10 20 110 120]", "0x12 Draw [15 25 35 35]"));
    EXPECT_TRUE(window.UpdateRegion().IsEmpty());

    Log().clear();
    // The region is in window coordinates: cut by the group's box [10 20 110 120], it gives [10 20
    // 12 22].
    HRGN corner = CreateRectRgn(0, 0, 12, 22);
    Widget(kGroup)->ForceRedraw(corner, kTrue);
    // The corner is hidden, so its forced redraw draws nothing.
    Widget(kCorner)->Hide();
    Widget(kCorner)->ForceRedraw(nullptr, kTrue);
    // The test created this region, so it deletes it here for the tear-down count to balance.
    DeleteObject(corner);
    EXPECT_THAT(Log(), ElementsAre("0x11 Draw [10 20 12 22]"));
}

} // namespace
