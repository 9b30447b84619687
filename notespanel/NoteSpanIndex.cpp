/*
 * Answers which panel row a text caret in one story refers to. The constructor keeps two sorted
 * copies of the spans, one by anchor position then row and one by anchor index, plus a running
 * maximum of span ends. FindRow reads them with one binary search each and a backward scan bounded
 * by that maximum, so a lookup asks nothing of the host.
 */
#include "notespanel/NoteSpanIndex.h"

#include <algorithm>
#include <utility>

namespace {

// Computed in 64 bits, so A + L cannot overflow an int32.
int64 EndOf(const NoteSpan& iSpan) {
    return static_cast<int64>(iSpan.anchorIndex) + iSpan.length;
}

} // namespace

NoteSpanIndex::NoteSpanIndex(std::vector<NoteSpan> iSpans)
    : mByPosition(iSpans), mByAnchor(std::move(iSpans)) {
    std::sort(mByPosition.begin(), mByPosition.end(), [](const NoteSpan& iA, const NoteSpan& iB) {
        return iA.anchorPosition != iB.anchorPosition ? iA.anchorPosition < iB.anchorPosition
                                                      : iA.row < iB.row;
    });
    std::sort(mByAnchor.begin(), mByAnchor.end(),
              [](const NoteSpan& iA, const NoteSpan& iB) { return iA.anchorIndex < iB.anchorIndex; });
    mReachBefore.reserve(mByAnchor.size());
    // Starting at INT64_MIN lets the first span's end become the first entry. Example: ends 15,
    // 12, 30 give 15, 15, 30.
    int64 reach = INT64_MIN;
    for (const NoteSpan& span : mByAnchor) {
        reach = std::max(reach, EndOf(span));
        mReachBefore.push_back(reach);
    }
}

int32 NoteSpanIndex::FindRow(int32 iSelectionStart) const {
    const int64 start = iSelectionStart;
    int32 found = -1;

    // Anchors right before the caret: the last of equal positions has the highest row.
    const int64 anchorPosition = start - 1;
    const auto afterAnchor = std::upper_bound(
        mByPosition.begin(), mByPosition.end(), anchorPosition,
        [](int64 iPosition, const NoteSpan& iSpan) { return iPosition < iSpan.anchorPosition; });
    if (afterAnchor != mByPosition.begin() && std::prev(afterAnchor)->anchorPosition == anchorPosition)
        found = std::prev(afterAnchor)->row;

    // Notes whose text holds the start: their anchors lie at or before it.
    auto i =
        std::upper_bound(mByAnchor.begin(), mByAnchor.end(), start,
                         [](int64 iStart, const NoteSpan& iSpan) { return iStart < iSpan.anchorIndex; }) -
        mByAnchor.begin();
    // Example: spans (A 10, L 5) and (A 20, L 2) with S = 12. The search leaves i = 1, and
    // mReachBefore[0] = 15 > 12, so the first span is checked; 12 < 15, so its row is taken. The
    // scan ends at the first prefix whose reach is at most S, since no span at or before it
    // reaches S.
    while (i > 0 && mReachBefore[static_cast<std::size_t>(i - 1)] > start) {
        --i;
        const NoteSpan& span = mByAnchor[static_cast<std::size_t>(i)];
        if (start < EndOf(span))
            found = std::max(found, span.row);
    }
    return found;
}
