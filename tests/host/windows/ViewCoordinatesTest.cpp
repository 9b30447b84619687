/*
 * Checks that each view converts points between its content coordinates, the window's and the
 * screen's, and that its box stays in window coordinates. It does this for the panel, the group,
 * the scrolled inner widget and the corner widget from ViewFixture's layout. Content-to-window and
 * window-to-content must undo each other, and IViewUtils' ScreenToContent must agree once the
 * window's screen origin is added.
 */
#include "runtime/windows/Desktop.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "sdk/widgets/IPanorama.h"
#include "sdk/widgets/IViewUtils.h"
#include "tests/host/widgets/ViewFixture.h"

namespace {

class ViewCoordinatesTest : public ViewFixture {};

// Nested frames, a scroll offset of the inner widget's panorama and the window's screen origin.
TEST_F(ViewCoordinatesTest, ContentWindowAndScreenPointsConvertIntoEachOther) {
    OpenPanel();
    // After this scroll, the inner widget's content point (3, 40) sits at its box's left-top (15,
    // 25): the content point minus (3, 40), plus (15, 25).
    InterfacePtr<IPanorama>(Widget(kInner))->ScrollTo_neg(PMPoint(-3, -40), 1, nullptr);
    const PMPoint screenOrigin = TheHost().Desktop().Windows().Find(kPanel)->ScreenOrigin();
    // A non-zero origin makes the screen check differ from the window check.
    EXPECT_NE(screenOrigin, PMPoint(0, 0));

    struct Case {
        WidgetID view;
        PMPoint content;
        PMPoint window;
        PMRect box;
    };
    // For the group, content (1, 2) plus its box origin (10, 20) gives (11, 22). The corner case
    // keeps the 0.5, so the conversions must not round.
    const Case cases[] = {
        {kPanel, PMPoint(7, 8), PMPoint(7, 8), PMRect(0, 0, 300, 200)},
        {kGroup, PMPoint(1, 2), PMPoint(11, 22), PMRect(10, 20, 110, 120)},
        {kInner, PMPoint(3, 40), PMPoint(15, 25), PMRect(15, 25, 35, 35)},
        {kCorner, PMPoint(0.5, 0), PMPoint(200.5, 150), PMRect(200, 150, 290, 190)},
    };
    for (const Case& each : cases) {
        const IControlView* view = each.view == kPanel ? Panel() : Widget(each.view);
        PMPoint point = each.content;
        view->ContentToWindowTransform(&point);
        EXPECT_EQ(point, each.window) << host::HexID(each.view);
        view->WindowToContentTransform(&point);
        EXPECT_EQ(point, each.content) << host::HexID(each.view);

        // A one-unit rectangle at the content point must move its left-top exactly as the point
        // moves.
        PMRect rect(each.content.X(), each.content.Y(), each.content.X() + 1, each.content.Y() + 1);
        view->ContentToWindowTransform(&rect);
        EXPECT_EQ(rect.LeftTop(), each.window) << host::HexID(each.view);
        EXPECT_EQ(view->GetBBox(), each.box) << host::HexID(each.view);

        const PMPoint screen = each.window + screenOrigin;
        EXPECT_EQ(UtilsBoss::Query<IViewUtils>()->ScreenToContent(screen, view), each.content)
            << host::HexID(each.view);
    }
}

} // namespace
