#pragma once

#include "listbox/model/SCListBoxContentRow.h"
#include "listbox/model/SCListBoxRowTops.h"
#include "sdk/base/PMTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

// Which rows in view a change of the rows redraws, and how: a row that shows another content row or stands
// elsewhere whole, a row that stayed only in the cells whose state asks for it, and the band where the old
// last rows stood. It decides from what the rows in view showed before the change and what they show now;
// the controller reads the rows, asks the cell states and invalidates.
class SCListBoxRedrawPlan {
public:
    // What a row in view showed before the change.
    struct BeforeRow {
        SCListBoxContentRow contentRow;
        // 0 when not known: the redraw reads it.
        uint16 hasState = 0;
        double top = 0.0;
        double bottom = 0.0;
    };
    // What the rows in view showed before the change (the rows from firstRow on that met the visible area)
    // and where the list ended. Rows out of view need no record: an invalidation there paints nothing.
    struct Before {
        int32 firstRow = 0;
        std::vector<BeforeRow> rows;
        // Rows handed in without tops moved only when another content row stands at their place.
        bool hasTops = true;
        double listBottom = 0.0;
        // No rows recorded but the count: the model's record of the lowest changed row tells the rest. Rows
        // in view before that row stayed, those from there up to rowCount moved (uniform heights only).
        bool fromChangeRecord = false;
        int32 rowCount = 0;
    };

    enum class RowRedraw : uint8_t {
        // The before-state did not see the row in view: redrawn whole, as a row with a cell state.
        kUnseen,
        // Another content row, or the same at another top or bottom: redrawn whole.
        kMoved,
        // Redrawn only in the cells whose state asks for it.
        kStayed,
    };
    struct RowInView {
        SCListBoxContentRow contentRow;
        RowRedraw redraw = RowRedraw::kUnseen;
        // The has-state flag the before-state holds for the row (0: not known).
        uint16 hasStateBefore = 0;
    };
    // Where the old last rows stood, to be invalidated when it lies in view.
    struct Band {
        double top = 0.0;
        double bottom = 0.0;
    };

    // The plan for the rows [iFirst, iEnd) that meet the visible area now, at the tops they stand at now,
    // after a change from iFirstChangedRow on; iLowestChangedRow is the model's record (with a change
    // record). The tops are read until the rows are seen, before client code may change them. ioRows holds
    // the rows in view once they are seen; it is cleared.
    SCListBoxRedrawPlan(const Before& iBefore, const SCListBoxRowTops& iTopsNow, int32 iFirst, int32 iEnd,
                        int32 iLowestChangedRow, int32 iFirstChangedRow, std::vector<RowInView>& ioRows);
    // The plan keeps the tops it is given: a temporary would be gone before the rows are seen.
    SCListBoxRedrawPlan(const Before& iBefore, SCListBoxRowTops&& iTopsNow, int32 iFirst, int32 iEnd,
                        int32 iLowestChangedRow, int32 iFirstChangedRow,
                        std::vector<RowInView>& ioRows) = delete;

    int32 First() const { return mFirst; }
    int32 End() const { return mEnd; }
    // Every row in view stayed (the usual change of a long list lies below them): nothing but the cells'
    // states decides, and the rows need not be seen.
    bool AllRowsStayed() const { return mBefore.fromChangeRecord && mStayedEnd >= mEnd; }
    // Row iRow (First() <= iRow < End()) shows the content row now; each row is seen once, before Rows().
    void SeeRow(int32 iRow, const SCListBoxContentRow& iContentRow);
    // The rows in view from First() on, as seen.
    const std::vector<RowInView>& Rows() const { return mRows; }
    // Whether a cell of a row that stayed is redrawn for its state.
    bool RedrawsCell(int32 iRow, uint32 iState) const;
    // The band from the list's bottom now to its bottom before and the border line below it, when the list
    // ended lower before: removed last rows do not stay on screen.
    std::optional<Band> VacatedBand() const;

private:
    const Before& mBefore;
    const SCListBoxRowTops& mTopsNow;
    int32 mFirst = 0;
    int32 mEnd = 0;
    int32 mFirstChangedRow = 0;
    double mListBottomNow = 0.0;
    // With a change record: rows before mRecordEnd were in the list before, rows before mStayedEnd stayed.
    int32 mRecordEnd = 0;
    int32 mStayedEnd = 0;
    std::vector<RowInView>& mRows;
};
