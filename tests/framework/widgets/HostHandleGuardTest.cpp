/*
 * Tests SCHostHandleGuard, a scope guard that holds a handle from the host's IHandleUtils utility
 * while it lives and gives it back when destroyed. With the utility off, the guard holds handle 0
 * and raises no alert. If the utility disappears while the guard lives, its destructor raises a
 * debug warning alert instead of returning the handle.
 */
#include "framework/frame/PlugInState.h"
#include "framework/widgets/SCHostHandleGuard.h"
#include "runtime/ui/UserInterface.h"
#include "sdk/widgets/IHandleUtils.h"
#include "tests/support/AlertTexts.h"
#include "tests/support/BugAlertCodes.h"
#include "tests/support/HostFixture.h"

namespace {

class HostHandleGuardTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The alert codes are loaded so that the warning in the third test shows up in AlertTexts
        // as the code built there.
        LoadBugAlertCodes(TheHost());
    }
};

TEST_F(HostHandleGuardTest, AHandleIsHeldForTheScope) {
    {
        SCHostHandleGuard guard;
        EXPECT_NE(guard.Handle(), 0u);
        EXPECT_EQ(TheHost().UI().Handles().OutCount(), 1u);
    }
    // Leaving the scope destroys the guard, which brings the count of handles out back to zero.
    EXPECT_EQ(TheHost().UI().Handles().OutCount(), 0u);
}

TEST_F(HostHandleGuardTest, WithoutTheUtilityNoHandleIsHeld) {
    TheHost().SetUtilityAvailable(IHandleUtils::kDefaultIID, false);
    SCHostHandleGuard guard;
    EXPECT_EQ(guard.Handle(), 0u);
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(HostHandleGuardTest, AHandleThatCannotGoBackIsADebugWarning) {
    PlugInState = kPlugInRunning;
    DebugWarningsOn = 1;
    {
        SCHostHandleGuard guard;
        // Switching the utility off while the guard still lives leaves its destructor with no way
        // to return the handle.
        TheHost().SetUtilityAvailable(IHandleUtils::kDefaultIID, false);
    }
    EXPECT_THAT(AlertTexts(),
                testing::ElementsAre(std::string(MakeAlertCode('W', MakeFileTag("*AMD"), 52).data())));
    // Puts the utility back for whatever runs after this test.
    TheHost().SetUtilityAvailable(IHandleUtils::kDefaultIID, true);
}

} // namespace
