/*
 * Tests the list box's utilities on the cell-painter fixture: no title icon counts as their own, a
 * 9-unit icon is placed in its frame by alignment (dimmed when disabled), and a failed draw leaves
 * the host's error state.
 */
#include "listbox/ListBoxUtils.h"

#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/PMRect.h"
#include "tests/listbox/CellPainterFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

class ListBoxUtilsTest : public CellPainterFixture {
protected:
    void SetUp() override {
        CellPainterFixture::SetUp();
        // The 9-by-9 icon that every DrawIcon call below draws, which gives the size in the
        // expected lines.
        Graphics().LoadIcons(R"({"pluginID": "0x81C20", "icons": {
            "35550": {"kind": "icon", "width": 9, "height": 9}}})");
    }

    ListBoxUtils mUtils{nullptr};
};

TEST_F(ListBoxUtilsTest, TheListBoxDrawsNoTitleIconOfItsOwn) {
    for (uint32 id : {0u, 35550u, 0xFFFFFFFFu})
        EXPECT_FALSE(mUtils.HandlesIcon(id)) << id;
}

// A frame 21 wide from x 10: a 9-unit icon at its left, centred or at its right.
TEST_F(ListBoxUtilsTest, TheAlignmentPlacesTheIconAndAnyOtherValueIsTheLeft) {
    struct Case {
        int16 alignment;
        bool enabled;
        const char* drawn;
    };
    // The frame is 21 wide and high, so the icon's top is (21 - 9) / 2 = 6, its left 10, centred
    // 10 + 6 = 16, at the right 31 - 9 = 22.
    for (Case each : {
             Case{5, true, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 10 6]"},
             Case{6, true, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 16 6]"},
             Case{7, true, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 22 6]"},
             Case{4, true, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 10 6]"},
             Case{-1, true, "DrawArt icon 0x81C20:35550 9x9 [1 0 0 1 10 6]"},
             Case{6, false, "DrawArtDimmed icon 0x81C20:35550 9x9 [1 0 0 1 16 6]"},
         }) {
        Port().Clear();
        mUtils.DrawIcon(&mContext, 35550, PMRect(10, 0, 31, 21), each.alignment, each.enabled);
        EXPECT_THAT(Drawn(), ElementsAre(each.drawn)) << each.alignment;
    }
}

TEST_F(ListBoxUtilsTest, AFailureEndsInTheHostsErrorState) {
    // The draw runs outside the guard, so its bug alert and error code reach the checks below.
    LeaveGuard();
    mUtils.DrawIcon(&mPortlessContext, 35550, PMRect(0, 0, 9, 9), 6, true);
    EXPECT_THAT(AlertTexts(), ElementsAre(BugCode(MakeFileTag("SVIM"), 153)));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), SCSilentFailCode);
    // The pending error is taken back so it does not outlast the test.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

} // namespace
