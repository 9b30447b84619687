#include "listbox/SCListBoxRowList.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

SCListBoxRow RowNumbered(int32 iRow) {
    SCListBoxRow row;
    row.contentRow.row = iRow;
    return row;
}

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
        ASSERT_EQ(list.Size(), static_cast<int32>(reference.size()));
        if (step % 500 == 0) {
            ASSERT_EQ(NumbersOf(list), reference);
        }
    }
    EXPECT_EQ(NumbersOf(list), reference);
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
    list.Insert(0, RowNumbered(-5));
    list.Assign(std::move(rows));
    EXPECT_EQ(NumbersOf(list), reference);
    list.Insert(500, RowNumbered(-1));
    reference.insert(reference.begin() + 500, -1);
    EXPECT_EQ(NumbersOf(list), reference);
    while (list.Size() > 0)
        list.Erase(list.Size() / 2);
    EXPECT_TRUE(NumbersOf(list).empty());
    list.Insert(0, RowNumbered(3));
    EXPECT_EQ(NumbersOf(list), std::vector<int32>{3});
}

TEST(RowListTest, FindsTheFirstMatchFromTheStartAndTheLastFromTheEnd) {
    SCListBoxRowList list;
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

} // namespace
