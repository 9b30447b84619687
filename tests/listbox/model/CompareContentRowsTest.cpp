/*
 * Checks CompareContentRows, which says whether one row, given as content and row number, sorts
 * strictly before another. The fixture's FakeContent holds each row's text and number and counts
 * the calls to its compare. Two rows of one content go through exactly one compare call. A row
 * against itself, rows of two contents and rows with no content never reach the content, and a
 * host error left by the compare comes back as a thrown failure.
 */
#include "listbox/model/CompareContentRows.h"
#include "framework/failure/AlertCode.h"
#include "framework/frame/PlugInState.h"
#include "sdk/errors/ErrorUtils.h"
#include "tests/listbox/model/RowModelFixture.h"

namespace {

using CompareContentRowsTest = RowModelFixture;

struct OrderCase {
    const char* name;
    std::vector<SCListBoxSortSpec> keys;
    int32 rowA;
    int32 rowB;
    // With keys {kTextAscending, kNumberDescending}, rows 2 and 3 tie on "a" 1, so the descending
    // last key reverses row order and row 3 comes before row 2.
    bool aBeforeB;
};

// Rows 0 "b" 1, 1 "a" 2, 2 "a" 1, 3 "a" 1.
TEST_F(CompareContentRowsTest, OrdersByTheKeysAndTiesByTheRowNumbersReversedWhenTheLastKeyIsDescending) {
    FakeContent content({{"b", 1}, {"a", 2}, {"a", 1}, {"a", 1}});
    // A key on column 77, which the rows do not have, ties rows 1 and 3, and its descending
    // direction alone still reverses their row order.
    const std::vector<OrderCase> cases = {
        {"no keys: row order", {}, 3, 0, false},
        {"no keys: row order, the other way", {}, 0, 3, true},
        {"text ascending", {kTextAscending}, 1, 0, true},
        {"text descending", {kTextDescending}, 1, 0, false},
        {"second key decides", {kTextAscending, kNumberAscending}, 2, 1, true},
        {"second key descending", {kTextAscending, kNumberDescending}, 2, 1, false},
        {"tie, last key ascending", {kTextDescending, kNumberAscending}, 2, 3, true},
        {"tie, last key descending", {kTextAscending, kNumberDescending}, 2, 3, false},
        {"tie, last key descending, the other way", {kTextAscending, kNumberDescending}, 3, 2, true},
        {"unknown column descending still reverses ties", {kTextAscending, {77, 0}}, 1, 3, false},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The count is reset per case so that each comparison is seen to call the content exactly
        // once, even with no keys.
        content.compareCalls = 0;
        EXPECT_EQ(CompareContentRows({&content, test.rowA}, {&content, test.rowB}, test.keys), test.aBeforeB);
        EXPECT_EQ(content.compareCalls, 1);
    }
}

TEST_F(CompareContentRowsTest, ARowWithItselfIsNotComparedAndIsNotBefore) {
    FakeContent content({{"a", 1}});
    EXPECT_FALSE(CompareContentRows({&content, 0}, {&content, 0}, {}));
    // A row against itself is answered false before any call to the content.
    EXPECT_EQ(content.compareCalls, 0);
}

TEST_F(CompareContentRowsTest, RowsOfTwoContentsOrOfNoContentAreNotComparedButWarned) {
    // This turns on debug warnings so that each refused pair leaves an alert, which AlertTexts
    // reads back in order.
    DebugWarningsOn = 1;
    FakeContent first({{"a", 1}});
    FakeContent second({{"b", 1}});
    EXPECT_FALSE(CompareContentRows({&first, 0}, {&second, 0}, {}));
    EXPECT_FALSE(CompareContentRows({nullptr, 0}, {nullptr, 1}, {}));
    EXPECT_EQ(first.compareCalls + second.compareCalls, 0);
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{MakeAlertCode('W', kControllerTag, 167).data(),
                                                      MakeAlertCode('W', kControllerTag, 173).data()}));
}

TEST_F(CompareContentRowsTest, AHostErrorThatCompareLeavesIsThrown) {
    FakeContent content({{"a", 1}, {"b", 1}});
    content.onCompare = [](int32, int32, const std::vector<SCListBoxSortSpec>&) {
        // Sets a host error and returns normally, as a failing host call would.
        ErrorUtils::PMSetGlobalErrorCode(0x81C33);
    };
    const SCFailInfo failure = CatchFailure([&] { CompareContentRows({&content, 0}, {&content, 1}, {}); });
    EXPECT_EQ(failure.GetCode(), 0x81C33);
    // The failure carries the code, and the global error code is left at kSuccess afterwards.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

} // namespace
