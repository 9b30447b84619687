/*
 * Checks that IsUILanguage4 is true only when the host's UI language group is 4, over values
 * around 4 and at both ends of a uint8.
 */
#include "framework/text/KeyStrings.h"
#include "tests/support/HostFixture.h"

namespace {

class IsUILanguage4Test : public HostFixture, public testing::WithParamInterface<uint8> {};

TEST_P(IsUILanguage4Test, AnswersWhetherTheLanguageGroupIs4) {
    TheHost().SetUILanguageGroup(GetParam());
    EXPECT_EQ(IsUILanguage4(), GetParam() == 4);
}

INSTANTIATE_TEST_SUITE_P(Groups, IsUILanguage4Test, testing::Values<uint8>(0, 3, 4, 5, 9, 0x14, 0xFF));

} // namespace
