/*
 * Checks NoteSpanIndex.FindRow, which gives the list row of the note at a caret position. A span
 * matches a start when the start is one past its anchor position, or lies in its own text from
 * anchorIndex up to but not including anchorIndex + length; among all matches the highest row
 * wins, and -1 means none. FindRowByWalking states that rule directly, so the random test can
 * compare the index against it.
 */
#include "notespanel/NoteSpanIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The rule as the panel states it, row by row from the last: what the index must answer.
int32 FindRowByWalking(const std::vector<NoteSpan>& iSpans, int32 iStart) {
    int32 found = -1;
    for (const NoteSpan& span : iSpans) {
        // Widened to 64 bits so that a position near the top of int32 cannot overflow when 1 or
        // the length is added.
        const bool caretAfterAnchor = static_cast<int64>(span.anchorPosition) + 1 == iStart;
        const bool insideText =
            span.anchorIndex <= iStart &&
            static_cast<int64>(iStart) < static_cast<int64>(span.anchorIndex) + span.length;
        if ((caretAfterAnchor || insideText) && span.row > found)
            found = span.row;
    }
    return found;
}

} // namespace

TEST(NoteSpanIndexTest, FindsTheNoteAtTheEdgesOfItsRange) {
    // A note anchored at A = 20 with L = 5 characters of its own text, its anchor at position P = 10.
    const NoteSpanIndex index({{.anchorIndex = 20, .length = 5, .anchorPosition = 10, .row = 3}});
    struct Case {
        const char* name;
        int32 start;
        int32 row;
    };
    const std::vector<Case> cases = {
        {"the caret right after the anchor (P + 1)", 11, 3},
        {"the caret on the anchor (P)", 10, -1},
        {"two after the anchor (P + 2)", 12, -1},
        {"the note's first character (A)", 20, 3},
        {"before the note's text (A - 1)", 19, -1},
        {"the note's last character (A + L - 1)", 24, 3},
        {"just past the note's text (A + L)", 25, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(index.FindRow(c.start), c.row);
    }
}

TEST(NoteSpanIndexTest, TheHighestMatchingRowWins) {
    struct Case {
        const char* name;
        std::vector<NoteSpan> spans;
        int32 start;
        int32 row;
    };
    const std::vector<Case> cases = {
        {"two anchors at one position",
         {{.anchorIndex = 5, .length = 1, .anchorPosition = 5, .row = 7},
          {.anchorIndex = 5, .length = 1, .anchorPosition = 5, .row = 2}},
         6,
         7},
        {"an anchor before the caret and a note holding it",
         {{.anchorIndex = 40, .length = 0, .anchorPosition = 29, .row = 1},
          {.anchorIndex = 25, .length = 10, .anchorPosition = 25, .row = 4}},
         30,
         4},
        {"a long note reaching over later ones",
         {{.anchorIndex = 0, .length = 100, .anchorPosition = 0, .row = 9},
          {.anchorIndex = 10, .length = 2, .anchorPosition = 10, .row = 1},
          {.anchorIndex = 20, .length = 2, .anchorPosition = 20, .row = 2}},
         50,
         9},
        {"an empty note holds nothing",
         {{.anchorIndex = 8, .length = 0, .anchorPosition = 3, .row = 0}},
         8,
         -1},
        {"no notes", {}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NoteSpanIndex(c.spans).FindRow(c.start), c.row);
    }
}

TEST(NoteSpanIndexTest, AnswersAsTheWalkOverEveryRowDoes) {
    // Overlapping, nested, empty and far-reaching spans, with anchors before, inside and after them.
    std::vector<NoteSpan> spans;
    // A fixed seed makes each run build the same 60 spans, so a failing start can be reproduced.
    uint32 seed = 12345;
    const auto next = [&seed](uint32 iBound) {
        seed = seed * 1103515245U + 12345U;
        return static_cast<int32>((seed >> 8) % iBound);
    };
    for (int32 row = 0; row < 60; ++row)
        spans.push_back({.anchorIndex = next(200),
                         .length = next(5) == 0 ? next(80) : next(6),
                         .anchorPosition = next(200),
                         .row = row});
    const NoteSpanIndex index(spans);
    // Anchors and starts stay below 200 and lengths below 80, so starts from -2 to 299 cover
    // positions before, within and after every span.
    for (int32 start = -2; start < 300; ++start)
        ASSERT_EQ(index.FindRow(start), FindRowByWalking(spans, start)) << "start " << start;
}
