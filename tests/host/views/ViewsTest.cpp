/*
 * Tests the host's control views on ViewFixture's panel, mostly by comparing the fixture's Log()
 * of calls, which each step clears before the part under test. It covers the frames, bindings and
 * parents the layout gives, and the order of post-create, attach, detach and visibility notices.
 * It checks that setting a state a view already has tells nobody, that SetFrame calls Resize only
 * when the size changes, and how a parent's resize moves its widgets by their binding.
 */
#include "sdk/database/PersistUtils.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/widgets/IPanelUtils.h"
#include "sdk/widgets/ITextControlData.h"
#include "tests/host/widgets/ViewFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewsTest : public ViewFixture {};

// QueryParentFor walks up past any parent that lacks the interface, here the group, to the panel.
// It returns nullptr when no ancestor has it.
TEST_F(ViewsTest, TheLayoutGivesEachWidgetItsFrameAndParent) {
    EXPECT_EQ(Panel()->GetFrame(), PMRect(0, 0, 300, 200));
    EXPECT_EQ(Widget(kInner)->GetFrame(), PMRect(5, 5, 25, 15));
    EXPECT_EQ(Widget(kInner)->GetFrameBinding(), kBindNone);
    EXPECT_EQ(Widget(kCorner)->GetFrameBinding(), kBindRight | kBindBottom);

    const InterfacePtr<IWidgetParent> inner(Widget(kInner));
    EXPECT_EQ(InterfacePtr<IControlView>(inner->GetParent()).get(), Widget(kGroup));
    EXPECT_EQ(InterfacePtr<IWidgetParent>(Panel())->GetParent(), nullptr);
    const InterfacePtr<IObserver> observer(
        static_cast<IObserver*>(inner->QueryParentFor(IObserver::kDefaultIID)));
    EXPECT_EQ(InterfacePtr<IControlView>(observer.get()).get(), Panel()) << "the panel, past the group";
    EXPECT_EQ(inner->QueryParentFor(ITextControlData::kDefaultIID), nullptr);
}

// Parents are post-created before their children. On show, the children hear of visibility before
// anything is attached, and the panel's own AutoAttach comes after every widget's. Closing runs
// the same steps in reverse: detach first, then the hidden notices.
TEST_F(ViewsTest, TheHostPostCreatesAttachesAndDetachesEveryWidgetParentsFirst) {
    EXPECT_THAT(Log(), ElementsAre("0x10 DoPostCreate", "0x11 DoPostCreate", "0x12 DoPostCreate",
                                   "0x13 DoPostCreate"));
    Log().clear();
    UI().Panels().Show(kPanel);
    EXPECT_THAT(Log(),
                ElementsAre("0x11 ParentsVisibleStateChanged(1)", "0x12 ParentsVisibleStateChanged(1)",
                            "0x13 ParentsVisibleStateChanged(1)", "0x10 DoAutoAttach", "0x11 DoAutoAttach",
                            "0x12 DoAutoAttach", "0x13 DoAutoAttach", "AutoAttach"));
    Log().clear();
    UtilsBoss::Query<IPanelUtils>()->ClosePanel(GetUID(Panel()));
    EXPECT_THAT(Log(),
                ElementsAre("AutoDetach", "0x10 DoAutoDetach", "0x11 DoAutoDetach", "0x12 DoAutoDetach",
                            "0x13 DoAutoDetach", "0x11 ParentsVisibleStateChanged(0)",
                            "0x12 ParentsVisibleStateChanged(0)", "0x13 ParentsVisibleStateChanged(0)"));
}

// Only a change is passed on. Hiding the group tells its child 0x12 and no one else. The group
// stays hidden when the panel is shown, so 0x12 hears nothing and stays invisible.
TEST_F(ViewsTest, ShowingOrEnablingAsItIsTellsNobody) {
    IControlView* group = Widget(kGroup);
    Log().clear();
    group->Show();
    group->Enable();
    EXPECT_THAT(Log(), IsEmpty());

    group->Hide();
    group->Enable(kFalse, kFalse);
    EXPECT_THAT(Log(),
                ElementsAre("0x12 ParentsVisibleStateChanged(0)", "0x12 ParentsEnableStateChanged(0, 0)"));
    Log().clear();
    Panel()->Show();
    EXPECT_THAT(Log(),
                ElementsAre("0x11 ParentsVisibleStateChanged(1)", "0x13 ParentsVisibleStateChanged(1)"))
        << "the hidden group passes nothing on";
    EXPECT_FALSE(Widget(kInner)->GetVisibleState());
    EXPECT_TRUE(Widget(kCorner)->GetVisibleState());
}

// The frame is moved without a Resize when only the position changes. A Resize is called with the
// new size whenever either side differs, as 20 to 30 wide and then 10 to 12.5 high.
TEST_F(ViewsTest, SetFrameResizesOnlyWhenTheSizeChanges) {
    IControlView* inner = Widget(kInner);
    struct Case {
        PMRect frame;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {PMRect(5, 5, 25, 15), {}},
        {PMRect(8, 9, 28, 19), {}},
        {PMRect(8, 9, 38, 19), {"0x12 Resize(30, 10)"}},
        {PMRect(0, 0, 30, 12.5), {"0x12 Resize(30, 12.5)"}},
    };
    for (const Case& each : cases) {
        Log().clear();
        inner->SetFrame(each.frame);
        EXPECT_EQ(inner->GetFrame(), each.frame);
        EXPECT_EQ(Log(), each.log);
    }
    Log().clear();
    // A direct Resize call is logged even when the size is already 30 by 12.5.
    inner->MoveTo(PMPoint(0, 0));
    inner->Resize(PMPoint(30, 12.5));
    EXPECT_THAT(Log(), ElementsAre("0x12 Resize(30, 12.5)")) << "the call itself, which then changes nothing";
}

// The group grows from 100 by 100 to 140 by 130, that is by 40 and 30. A binding to the right
// moves inner's frame by 40 (5 to 45) and binding both sides stretches it (25 to 65). Bottom works
// the same way with 30. kBindNone and left-top keep the frame.
TEST_F(ViewsTest, AParentsResizeMovesItsWidgetsByTheirFrameBinding) {
    IControlView* group = Widget(kGroup);
    IControlView* inner = Widget(kInner);
    struct Case {
        FrameBinding binding;
        PMRect frame;
    };
    const Case cases[] = {
        {kBindNone, PMRect(5, 5, 25, 15)},    {kBindLeft | kBindTop, PMRect(5, 5, 25, 15)},
        {kBindRight, PMRect(45, 5, 65, 15)},  {kBindLeft | kBindRight, PMRect(5, 5, 65, 15)},
        {kBindBottom, PMRect(5, 35, 25, 45)}, {kBindTop | kBindBottom, PMRect(5, 5, 25, 45)},
        {kBindAll, PMRect(5, 5, 65, 45)},     {kBindLeft | kBindTop | kBindRight, PMRect(5, 5, 65, 15)},
    };
    for (const Case& each : cases) {
        group->SetFrame(PMRect(10, 20, 110, 120));
        inner->SetFrame(PMRect(5, 5, 25, 15));
        inner->SetFrameBinding(each.binding);
        group->SetFrame(PMRect(0, 0, 140, 130));
        EXPECT_EQ(inner->GetFrame(), each.frame) << "binding " << each.binding;
    }
    // kBindAll at 10 by 10 would leave inner a width of 20 minus 90. Growing back by the same 90
    // must restore (5, 5, 25, 15) exactly, so shrinking to nothing loses no frame.
    inner->SetFrameBinding(kBindNone);
    group->SetFrame(PMRect(0, 0, 100, 100));
    inner->SetFrame(PMRect(5, 5, 25, 15));
    inner->SetFrameBinding(kBindAll);
    group->SetFrame(PMRect(0, 0, 10, 10));
    group->SetFrame(PMRect(0, 0, 100, 100));
    EXPECT_EQ(inner->GetFrame(), PMRect(5, 5, 25, 15)) << "back where it was after it had no width";
}

} // namespace
