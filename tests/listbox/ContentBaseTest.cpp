/*
 * Checks the defaults of a content built from a name alone: GetName fills and returns the caller's
 * string, cell text is empty and not translatable, there are no children or cell states, and
 * selecting or tracking leaves the row as it was.
 */
#include "tests/listbox/PlainContent.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentBaseTest, TheDefaultsDescribeARowWithoutTipChildrenOrCellStates) {
    PlainContent content(PMString("Notes"));
    PMString text("old");
    EXPECT_EQ(&content.GetName(text), &text);
    EXPECT_EQ(text.GetUTF8String(), "Notes");

    EXPECT_TRUE(content.GetCellText(text, 0, 0).IsEmpty());
    EXPECT_FALSE(text.IsTranslatable());

    EXPECT_EQ(content.GetChildContent(0, 1), nullptr);
    // Two entries present before the call show that it empties the vector, not that it only
    // appends nothing.
    std::vector<SCListBoxChildContentInfo> children(2);
    content.GetChildContents(0, nullptr, &children);
    EXPECT_TRUE(children.empty());
    content.GetChildContents(0, nullptr, nullptr);

    // Starting at 7 shows that the call writes zero into each out-value; null pointers are
    // accepted as well.
    uint16 hasState = 7;
    uint32 state = 7;
    content.GetCellState(0, 1, nullptr, &hasState, &state);
    EXPECT_EQ(hasState, 0);
    EXPECT_EQ(state, 0u);
    content.GetCellState(0, 1, nullptr, nullptr, nullptr);

    EXPECT_FALSE(content.IsColumnTextClipped(0));
    SCListBoxContentRow row{&content, 0};
    content.AboutToSelectRow(&row);
    EXPECT_EQ(row, (SCListBoxContentRow{&content, 0}));
    EXPECT_EQ(content.TrackCell(0, nullptr, nullptr, nullptr, &row, 1), 0);
}

} // namespace
