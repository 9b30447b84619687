/*
 * Tests scrolling of the fixture's inner widget through its IPanorama, both alone and coupled to
 * two scroll bars by a scroll-bar link. SetUp fixes the content bounds through
 * SizedPanorama::sBounds before taking the panorama. Couple creates the bars and attaches them, so
 * a test that needs bars must call it first. Offsets are read as positive points through Offset(),
 * while ScrollTo_neg takes the negated offset.
 */
#include "sdk/objectmodel/CreateObject.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IScrollBarLink.h"
#include "sdk/widgets/IScrollBarValue.h"
#include "tests/host/widgets/ViewFixture.h"

#include <functional>

namespace {

// The inner widget (20 x 10) scrolls through contents of 200 x 100 and is coupled with two scroll bars.
class ScrollingTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Content of 200 x 100 against a 20 x 10 view gives scroll ranges of 200 - 20 = 180 and
        // 100 - 10 = 90.
        SizedPanorama::sBounds = PMRect(0, 0, 200, 100);
        mPanorama = InterfacePtr<IPanorama>(Widget(kInner));
    }

    void Couple() {
        mHorizontal = NewScrollBar(110);
        mVertical = NewScrollBar(109);
        // The link is made from its boss and couples both bars with the panorama.
        mLink = InterfacePtr<IScrollBarLink>(static_cast<IScrollBarLink*>(
            CreateObject(host::kScrollBarLinkBoss, IScrollBarLink::kDefaultIID)));
        ASSERT_TRUE(mLink);
        mLink->Attach(mHorizontal.get(), mVertical.get(), mPanorama.get(), kTrue);
    }

    // The link is released first, then the bars and the panorama, all before the fixture's own
    // teardown so that none outlives the fixture.
    void TearDown() override {
        mLink.reset();
        mHorizontal.reset();
        mVertical.reset();
        mPanorama.reset();
        ViewFixture::TearDown();
    }

    static InterfacePtr<IControlView> NewScrollBar(RsrcID iRsrcID) {
        InterfacePtr<IControlView> bar(
            static_cast<IControlView*>(CreateObject(host::kScrollBarWidgetBoss, IControlView::kDefaultIID)));
        bar->Init(WidgetID{}, PMRect(0, 0, 15, 15), iRsrcID);
        return bar;
    }

    // The panorama reports its offset negated; negating it again gives the positive offset the
    // cases use.
    PMPoint Offset() const { return -mPanorama->GetScrollOffset_neg(); }

    InterfacePtr<IPanorama> mPanorama;
    InterfacePtr<IControlView> mHorizontal;
    InterfacePtr<IControlView> mVertical;
    InterfacePtr<IScrollBarLink> mLink;
};

TEST_F(ScrollingTest, ScrollBarsFollowScrollsAndResizesAndMoveThePanorama) {
    Couple();
    const InterfacePtr<IScrollBarValue> horizontal(mHorizontal.get());
    const InterfacePtr<IScrollBarValue> vertical(mVertical.get());
    struct Case {
        const char* what;
        std::function<void()> change;
        PMPoint values;
        PMPoint maxima;
        PMPoint offset;
    };
    IControlView* inner = Widget(kInner);
    // Each change applies on top of the earlier ones, so the cases must run in order. Widening the
    // view to 50 lowers the horizontal maximum to 200 - 50 = 150: the bar clamps to 150 while the
    // offset stays at 180.
    const Case cases[] = {
        {"coupled", [] {}, PMPoint(0, 0), PMPoint(180, 90), PMPoint(0, 0)},
        {"scrolled to", [&] { mPanorama->ScrollTo_neg(PMPoint(-30, -40), 1, nullptr); }, PMPoint(30, 40),
         PMPoint(180, 90), PMPoint(30, 40)},
        {"scrolled by, up to the end", [&] { mPanorama->ScrollBy(PMPoint(500, 0), 1, nullptr); },
         PMPoint(180, 40), PMPoint(180, 90), PMPoint(180, 40)},
        {"widened: the offset stays beyond the range, the bar at its end",
         [&] { inner->Resize(PMPoint(50, 10)); }, PMPoint(150, 40), PMPoint(150, 90), PMPoint(180, 40)},
        {"contents narrower than the view",
         [&] {
             // Content 40 wide in a 50-wide view leaves no horizontal range; only the bar is
             // updated, and the offset stays at 180.
             SizedPanorama::sBounds = PMRect(0, 0, 40, 100);
             mLink->UpdateHorizontal();
         },
         PMPoint(0, 40), PMPoint(0, 90), PMPoint(180, 40)},
        {"the vertical bar moved", [&] { vertical->SetValue(70); }, PMPoint(0, 70), PMPoint(0, 90),
         PMPoint(180, 70)},
        {"moved beyond its end", [&] { vertical->SetValue(500); }, PMPoint(0, 90), PMPoint(0, 90),
         PMPoint(180, 90)},
    };
    for (const Case& each : cases) {
        each.change();
        EXPECT_EQ(PMPoint(horizontal->GetValue(), vertical->GetValue()), each.values) << each.what;
        EXPECT_EQ(PMPoint(horizontal->GetMaximum(), vertical->GetMaximum()), each.maxima) << each.what;
        EXPECT_EQ(Offset(), each.offset) << each.what;
    }
}

TEST_F(ScrollingTest, AScrollToTheOffsetItHasChangesNothing) {
    host::Window& window = OpenPanel();
    // Scrolling to the offset already held leaves the update region empty, while a real scroll
    // invalidates the whole 20 x 10 view box.
    mPanorama->ScrollTo_neg(PMPoint(0, 0), 1, nullptr);
    EXPECT_TRUE(window.UpdateRegion().IsEmpty());
    mPanorama->ScrollTo_neg(PMPoint(-5, 0), 1, nullptr);
    EXPECT_EQ(AreaText(window.UpdateRegion()), "[15 25 35 35]") << "the view's box";
}

TEST_F(ScrollingTest, ScrollsStayWithinTheRangeAndGoOnlyTheWayAsked) {
    struct Case {
        const char* what;
        std::function<PMPoint()> scroll;
        PMPoint answer;
        PMPoint offset;
    };
    // The cases run in order on one panorama, and each answer is the distance actually scrolled.
    // For example, (-50, 0) from x = 30 moves only 30 back, to 0.
    const Case cases[] = {
        {"by", [&] { return mPanorama->ScrollBy(PMPoint(30, 20), 1, nullptr); }, PMPoint(30, 20),
         PMPoint(30, 20)},
        {"back beyond the start", [&] { return mPanorama->ScrollBy(PMPoint(-50, 0), 1, nullptr); },
         PMPoint(-30, 0), PMPoint(0, 20)},
        {"to the far edges",
         [&] {
             // With the right and bottom edges at (120, 95), the offset becomes 120 - 20 = 100 and
             // 95 - 10 = 85.
             mPanorama->ScrollViewEdgeTo(EdgeSpec{kEdgeRight, kEdgeBottom}, PMPoint(120, 95), 1);
             return Offset();
         },
         PMPoint(100, 85), PMPoint(100, 85)},
        {"to the near edges beyond the end",
         [&] {
             // Putting the left and top edges at (500, 500) would need an offset past the range,
             // so it stops at (180, 90).
             mPanorama->ScrollViewEdgeTo(EdgeSpec{kEdgeLeft, kEdgeTop}, PMPoint(500, 500), 1);
             return Offset();
         },
         PMPoint(180, 90), PMPoint(180, 90)},
        {"one axis to the start",
         [&] {
             // An edge of 0 leaves that axis alone, so x stays at 180.
             mPanorama->ScrollViewEdgeTo(EdgeSpec{0, kEdgeTop}, PMPoint(0, 0), 1);
             return Offset();
         },
         PMPoint(180, 0), PMPoint(180, 0)},
        {"beyond the range, then on",
         [&] {
             // ScrollTo_neg sets 190 even though the maximum is 180. A further outward scroll then
             // moves nothing and returns (0, 0), and the offset stays at 190.
             mPanorama->ScrollTo_neg(PMPoint(-190, 0), 1, nullptr);
             return mPanorama->ScrollBy(PMPoint(5, 0), 1, nullptr);
         },
         PMPoint(0, 0), PMPoint(190, 0)},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.scroll(), each.answer) << each.what;
        EXPECT_EQ(Offset(), each.offset) << each.what;
    }
    PMPoint line;
    PMPoint page;
    mPanorama->GetPanoramaDelta(line);
    mPanorama->GetPanoramaDeltaMultiple(page);
    EXPECT_EQ(line, PMPoint(CPanorama::kLineStep, CPanorama::kLineStep));
    EXPECT_EQ(page, PMPoint(20, 10)) << "the view's extent";
}

} // namespace
