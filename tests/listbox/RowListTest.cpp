/*
 * Tests SCListBoxRowList against plain references built the same way: std::vector copies of the
 * row numbers, a full ForEach walk, and linear searches. Each row is identified only by its
 * contentRow.row number. Seeded mt19937 generators make the long random runs repeatable. NumbersOf
 * walks the list through ForEach, and its check against At ties the walk order to indexed access,
 * so every later comparison covers both.
 */
#include "listbox/SCListBoxRowList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Only contentRow.row is set; every other field keeps its default, so equality checks in these
// tests rest on the number alone.
SCListBoxRow RowNumbered(int32 iRow) {
    SCListBoxRow row;
    row.contentRow.row = iRow;
    return row;
}

// Besides collecting numbers in walk order, checks that the index ForEach passes and At(index)
// name the same row object, not an equal copy.
std::vector<int32> NumbersOf(const SCListBoxRowList& iList) {
    std::vector<int32> numbers;
    iList.ForEach([&](int32 index, const SCListBoxRow& row) {
        EXPECT_EQ(&iList.At(index), &row);
        numbers.push_back(row.contentRow.row);
    });
    return numbers;
}

// Long runs of inserts and erases at random places, across many block splits, against a plain vector.
TEST(RowListTest, KeepsTheOrderOfAPlainVectorThroughInsertsAndErasesAnywhere) {
    // Each step erases at a random index with about one chance in three when there are rows,
    // otherwise inserts the step number at any of size + 1 places, the end included.
    std::mt19937 random(7);
    SCListBoxRowList list;
    std::vector<int32> reference;
    for (int32 step = 0; step < 6000; ++step) {
        const bool erase = !reference.empty() && random() % 3 == 0;
        if (erase) {
            const auto index = static_cast<int32>(random() % reference.size());
            list.Erase(index);
            reference.erase(reference.begin() + index);
        } else {
            const auto index = static_cast<int32>(random() % (reference.size() + 1));
            list.Insert(index, RowNumbered(step));
            reference.insert(reference.begin() + index, step);
        }
        // Size is checked every step, but the full contents only at steps 0, 500, ..., 5500 and
        // after the run, which keeps 6000 steps cheap.
        ASSERT_EQ(list.Size(), static_cast<int32>(reference.size()));
        if (step % 500 == 0) {
            ASSERT_EQ(NumbersOf(list), reference);
        }
    }
    EXPECT_EQ(NumbersOf(list), reference);
    // Reads every index through At as well, so indexed access is checked apart from the ForEach
    // walk.
    for (std::size_t index = 0; index < reference.size(); ++index)
        ASSERT_EQ(list.At(static_cast<int32>(index)).contentRow.row, reference[index]);
}

TEST(RowListTest, AssignedRowsCanBeErasedToTheLast) {
    std::vector<SCListBoxRow> rows;
    std::vector<int32> reference;
    for (int32 row = 0; row < 1000; ++row) {
        rows.push_back(RowNumbered(row));
        reference.push_back(row);
    }
    SCListBoxRowList list;
    // This row must not survive: Assign replaces the whole contents, so the expected list is 0 ..
    // 999 without -5.
    list.Insert(0, RowNumbered(-5));
    list.Assign(std::move(rows));
    EXPECT_EQ(NumbersOf(list), reference);
    list.Insert(500, RowNumbered(-1));
    reference.insert(reference.begin() + 500, -1);
    EXPECT_EQ(NumbersOf(list), reference);
    // Erases from the middle each time, through sizes 1001 down to 0, then checks that the emptied
    // list still takes an insert.
    while (list.Size() > 0)
        list.Erase(list.Size() / 2);
    EXPECT_TRUE(NumbersOf(list).empty());
    list.Insert(0, RowNumbered(3));
    EXPECT_EQ(NumbersOf(list), std::vector<int32>{3});
}

TEST(RowListTest, FindsTheFirstMatchFromTheStartAndTheLastFromTheEnd) {
    SCListBoxRowList list;
    // Numbers 0 .. 199 three times over, so 7 stands at 7, 207 and 407: FindFirst answers 7 and
    // FindLast 407; no match, or an empty list, answers -1.
    for (int32 row = 0; row < 600; ++row)
        list.Insert(row, RowNumbered(row % 200));
    const auto isSeven = [](const SCListBoxRow& row) { return row.contentRow.row == 7; };
    EXPECT_EQ(list.FindFirst(isSeven), 7);
    EXPECT_EQ(list.FindLast(isSeven), 407);
    const auto isNone = [](const SCListBoxRow& row) { return row.contentRow.row == 200; };
    EXPECT_EQ(list.FindFirst(isNone), -1);
    EXPECT_EQ(list.FindLast(isNone), -1);
    list.Clear();
    EXPECT_EQ(list.FindLast(isSeven), -1);
}

// The selected rows as the list finds them (skipping blocks) against a walk over every row, through inserts
// of selected and unselected rows, erases, flag changes, block splits and a reassignment.
TEST(RowListTest, FindsTheSelectedRowsThroughEveryChange) {
    // Choices 0 and 1 erase and 2 and 3 set a flag, each only when the list has rows; all other
    // choices insert, so the list mostly grows.
    std::mt19937 random(11);
    SCListBoxRowList list;
    const auto selectedByWalk = [&] {
        std::vector<int32> rows;
        list.ForEach([&](int32 index, const SCListBoxRow& row) {
            if (row.selected != 0)
                rows.push_back(index);
        });
        return rows;
    };
    const auto selectedByList = [&] {
        std::vector<int32> rows;
        list.ForEachSelected([&](int32 index, const SCListBoxRow& row) {
            EXPECT_EQ(&list.At(index), &row);
            rows.push_back(index);
            return true;
        });
        return rows;
    };
    for (int32 step = 0; step < 8000; ++step) {
        const auto choice = random() % 8;
        if (list.Size() > 0 && choice < 2) {
            list.Erase(static_cast<int32>(random() % static_cast<uint32>(list.Size())));
        } else if (list.Size() > 0 && choice < 4) {
            const auto index = static_cast<int32>(random() % static_cast<uint32>(list.Size()));
            const uint16 flag = random() % 2 == 0 ? 0 : 1;
            EXPECT_EQ(list.SetSelected(index, flag), list.At(index).selected != flag);
            ASSERT_EQ(list.At(index).selected, flag);
        } else {
            SCListBoxRow row = RowNumbered(step);
            // Rows come in selected too: a rebuild moves them whole.
            row.selected = random() % 5 == 0 ? 1 : 0;
            list.Insert(static_cast<int32>(random() % static_cast<uint32>(list.Size() + 1)), row);
        }
        // Rebuilds the list from copies of its own rows, so whatever the list keeps to find
        // selected rows must be rebuilt from the flags the rows carry.
        if (step == 4000) {
            std::vector<SCListBoxRow> rows;
            list.ForEach([&](int32, const SCListBoxRow& row) { rows.push_back(row); });
            list.Assign(std::move(rows));
        }
        // Every 97 steps, ForEachSelected and CountSelected are compared with a plain walk over
        // every row.
        if (step % 97 == 0) {
            const std::vector<int32> expected = selectedByWalk();
            ASSERT_EQ(selectedByList(), expected) << "step " << step;
            ASSERT_EQ(list.CountSelected(), static_cast<int32>(expected.size()));
        }
    }
    // A visit that answers false ends the walk.
    int32 visits = 0;
    // The first visit answers true (1 < 2) and the second false, so the walk stops after two
    // visits, or after every selected row if there are fewer.
    list.ForEachSelected([&](int32, const SCListBoxRow&) { return ++visits < 2; });
    EXPECT_EQ(visits, std::min(2, list.CountSelected()));
    list.Clear();
    EXPECT_EQ(list.CountSelected(), 0);
    EXPECT_TRUE(selectedByList().empty());
}

} // namespace
