/*
 * Checks IWidgetDrawUtils, obtained from UtilsBoss, against the GraphicsHostScope settings. The
 * bright or dark look and the view scale set on the scope are reflected by dv_utils, os_utils and
 * the utility itself. The utility picks a scaled icon variant for a view scale and paints widget
 * backgrounds in the look's grey. It is absent when the host withholds it. The fixture creates the
 * scope only after HostOnlyFixture::SetUp and destroys it before TearDown, so the scope always
 * lives inside the running host.
 */
#include "sdk/graphics/IWidgetDrawUtils.h"

#include "runtime/graphics/ports/RecordingViewPort.h"
#include "sdk/graphics/DVUtils.h"
#include "sdk/graphics/ViewScale.h"
#include "sdk/objectmodel/UtilsBoss.h"
#include "tests/support/GraphicsHostScope.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class WidgetDrawUtilsTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        HostOnlyFixture::SetUp();
        // The scope is created after the host fixture is set up, which is why it is held by
        // pointer rather than as a plain member.
        mGraphics = std::make_unique<GraphicsHostScope>();
    }
    void TearDown() override {
        // Resetting first destroys the scope while the host still exists.
        mGraphics.reset();
        HostOnlyFixture::TearDown();
    }

    GraphicsHostScope& Graphics() { return *mGraphics; }

private:
    std::unique_ptr<GraphicsHostScope> mGraphics;
};

TEST_F(WidgetDrawUtilsTest, TheLookFollowsTheHostSettings) {
    EXPECT_TRUE(dv_utils::IsUIInterfaceBright());
    EXPECT_EQ(ID::os_utils::GetViewScaleFactorReal(nullptr), 1.0);
    Graphics().SetUIBright(false);
    Graphics().SetViewScale(1.75);
    EXPECT_FALSE(dv_utils::IsUIInterfaceBright());
    EXPECT_EQ(ID::os_utils::GetViewScaleFactorReal(nullptr), 1.75);
    EXPECT_EQ(UtilsBoss::Query<IWidgetDrawUtils>()->GetViewScaleReal(nullptr), 1.75);
}

TEST_F(WidgetDrawUtilsTest, DrawsTheSmallestScaledVariantNotBelowTheView) {
    InterfacePtr<IWidgetDrawUtils> utils = UtilsBoss::Query<IWidgetDrawUtils>();
    ASSERT_TRUE(utils);
    struct Case {
        PMReal scale;
        uint32 id;
    };
    // Scales up to 1.0 keep resource 100. Scales 1.25 and 1.5 pick 12100, 1.75 and 2.0 pick 6100,
    // and 2.25 and 2.5 pick 24100. Anything from 2.75 upwards, 4.0 included, stays at 18100, the
    // largest variant.
    for (Case each : {Case{0.5, 100}, Case{1.0, 100}, Case{1.25, 12100}, Case{1.5, 12100}, Case{1.75, 6100},
                      Case{2.0, 6100}, Case{2.25, 24100}, Case{2.5, 24100}, Case{2.75, 18100},
                      Case{3.0, 18100}, Case{4.0, 18100}}) {
        EXPECT_EQ(utils->GetScaledIconResourceID(100, each.scale), each.id) << each.scale;
    }
}

TEST_F(WidgetDrawUtilsTest, PaintsTheOrdinaryBackgroundOfTheLookInASavedState) {
    InterfacePtr<IWidgetDrawUtils> utils = UtilsBoss::Query<IWidgetDrawUtils>();
    host::RecordingViewPort port;
    utils->DrawWidgetBackground(nullptr, &port, PMRect(0, 5, 100, 20));
    Graphics().SetUIBright(false);
    utils->DrawWidgetBackground(nullptr, &port, PMRect(0, 5, 100, 20));
    // A null port draws nothing, so only two backgrounds, each of four calls, are recorded.
    utils->DrawWidgetBackground(nullptr, nullptr, PMRect(0, 5, 100, 20));
    std::vector<std::string> operations;
    for (const host::GraphicsCall& each : port.Calls())
        operations.push_back(each.operation);
    // Each background is wrapped in SaveState and RestoreState, so its grey does not leak into
    // later drawing on the port.
    EXPECT_THAT(operations, ElementsAre("SaveState", "SetGray", "FillRect", "RestoreState", "SaveState",
                                        "SetGray", "FillRect", "RestoreState"));
    EXPECT_EQ(port.Calls()[2].ToString(), "FillRect 0 5 100 20");
    // The bright look fills with grey 240/255 and the dark look with 83/255.
    EXPECT_EQ(port.Calls()[1].numbers.at(0), 240.0 / 255.0);
    EXPECT_EQ(port.Calls()[5].numbers.at(0), 83.0 / 255.0);
}

TEST_F(WidgetDrawUtilsTest, IsMissingWhenTheHostDoesNotOfferIt) {
    // With the utility marked unavailable, Query answers null instead of an object.
    TheHost().SetUtilityAvailable(IWidgetDrawUtils::kDefaultIID, false);
    EXPECT_FALSE(UtilsBoss::Query<IWidgetDrawUtils>());
}

} // namespace
