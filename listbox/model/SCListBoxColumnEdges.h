#pragma once

#include "sdk/base/PMTypes.h"

#include <cstddef>
#include <vector>

// The horizontal layout of a list box's visible columns in the rows view's content coordinates: the first
// column starts at the row's left edge, each is as wide as its scaled width, and the next starts one unit
// (the column line) further right. The row painter, the invalidations, the hit test, the cell tracker, the
// tips and the title strip (its painting, its title rectangles, its resize cursor) all ask it, so that a
// cell lies where it is drawn, invalidated and clicked, under its title; where they differ, the names say
// why.
class SCListBoxColumnEdges {
public:
    // The line between two columns, one unit wide.
    static constexpr double kColumnLine = 1.0;

    struct Span {
        double left = 0.0;
        double right = 0.0;
    };

    explicit SCListBoxColumnEdges(double iRowLeft = 0.0) : mNextLeft(iRowLeft) {}

    // No columns, the first to start at iRowLeft; the storage is kept for the next layout.
    void Restart(double iRowLeft) {
        mColumns.clear();
        mNextLeft = iRowLeft;
    }
    // The next visible column to the right. Inline: the row painter lays every column of every row it paints.
    void Append(uint64 iColumnID, double iScaledWidth) {
        const double right = mNextLeft + iScaledWidth;
        mColumns.push_back({iColumnID, {mNextLeft, right}});
        mNextLeft = right + kColumnLine;
    }

    int32 Count() const { return static_cast<int32>(mColumns.size()); }
    // 0 <= iColumn < Count().
    uint64 ColumnID(int32 iColumn) const { return mColumns[static_cast<std::size_t>(iColumn)].columnID; }
    // The visible position of a column; -1 for one that is not visible.
    int32 IndexOf(uint64 iColumnID) const;

    // What a cell of the column paints and what invalidating it covers: its scaled width from its left.
    Span CellSpan(int32 iColumn) const { return mColumns[static_cast<std::size_t>(iColumn)].span; }
    // A cell drawn as part of a whole row also covers the column line before it: a row paints no gaps.
    Span CellSpanInWholeRow(int32 iColumn) const {
        const Span cell = CellSpan(iColumn);
        return {cell.left - kColumnLine, cell.right};
    }
    // Where a press hits the cell: its span less its last unit, which borders the column line, so that a
    // press on the border or the line hits no cell.
    Span HitSpan(int32 iColumn) const;
    // The column whose hit span holds x (its left edge in, its right edge out); -1 when none does.
    int32 ColumnHitAt(double iX) const;
    // The column whose cell or the line after it lies under x, for a tip: a point left of the first column
    // is in the first, one beside them all in the last; -1 without visible columns.
    int32 ColumnAt(double iX) const;

private:
    struct Column {
        uint64 columnID = 0;
        Span span;
    };

    std::vector<Column> mColumns;
    // Where the next column starts; the row's left edge before the first.
    double mNextLeft = 0.0;
};
