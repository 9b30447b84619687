#include "listbox/model/SCListBoxRowList.h"

#include "listbox/PCSCListBoxContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

SCListBoxRow RowNumbered(int32 iRow) {
    SCListBoxRow row;
    row.contentRow.row = iRow;
    return row;
}

// A random order of the list's indices, for Reorder, from a generator of its own so that the other steps of a
// test stay as they were.
std::vector<int32> ShuffledIndices(int32 iSize, std::mt19937& ioRandom) {
    std::vector<int32> order(static_cast<std::size_t>(iSize));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), ioRandom);
    return order;
}

// Reorders the list and the reference alike.
void ReorderBoth(SCListBoxRowList& ioList, std::vector<int32>& ioReference, std::mt19937& ioRandom) {
    const std::vector<int32> order = ShuffledIndices(ioList.Size(), ioRandom);
    std::vector<int32> reordered;
    for (int32 index : order)
        reordered.push_back(ioReference[static_cast<std::size_t>(index)]);
    ioList.Reorder(order);
    ioReference = reordered;
}

std::vector<int32> NumbersOf(const SCListBoxRowList& iList) {
    std::vector<int32> numbers;
    iList.ForEach([&](int32 index, const SCListBoxRow& row) {
        EXPECT_EQ(&iList.At(index), &row);
        numbers.push_back(row.contentRow.row);
    });
    return numbers;
}

// Long runs of inserts and erases at random places, across many block splits, against a plain vector; halfway
// the list is cleared, and the second half fills the blocks it kept.
TEST(RowListTest, KeepsTheOrderOfAPlainVectorThroughInsertsAndErasesAnywhere) {
    std::mt19937 random(7);
    SCListBoxRowList list;
    std::vector<int32> reference;
    for (int32 step = 0; step < 9000; ++step) {
        if (step == 4500) {
            list.Clear();
            reference.clear();
        }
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
    EXPECT_EQ(list.FindFirst({nullptr, 7}), 7);
    EXPECT_EQ(list.FindLast({nullptr, 7}), 407);
    EXPECT_EQ(list.FindFirst({nullptr, 200}), -1);
    EXPECT_EQ(list.FindLast({nullptr, 200}), -1);
    list.Erase(407);
    EXPECT_EQ(list.FindLast({nullptr, 7}), 207);
    list.Move(0, 599 - 1);
    EXPECT_EQ(list.FindFirst({nullptr, 0}), 199);
    EXPECT_EQ(list.FindLast({nullptr, 0}), 598);
    list.Clear();
    EXPECT_EQ(list.FindLast({nullptr, 7}), -1);
}

// Rows moved, erased and renumbered at random, against a plain vector searched from either end: the index
// from content row to row must follow every change, also for content rows shown twice and for row numbers far
// beyond the others.
TEST(RowListTest, FindsContentRowsAsAWalkWouldThroughEveryChange) {
    std::mt19937 random(11);
    std::mt19937 orderRandom(5);
    SCListBoxRowList list;
    std::vector<int32> reference;
    const auto check = [&](int32 iRow) {
        const auto first = std::find(reference.begin(), reference.end(), iRow);
        const auto last = std::find(reference.rbegin(), reference.rend(), iRow);
        ASSERT_EQ(list.FindFirst({nullptr, iRow}),
                  first == reference.end() ? -1 : static_cast<int32>(first - reference.begin()));
        ASSERT_EQ(list.FindLast({nullptr, iRow}),
                  last == reference.rend() ? -1 : static_cast<int32>(reference.rend() - last) - 1);
    };
    for (int32 step = 0; step < 4000; ++step) {
        const auto choice = random() % 10;
        if (choice < 4 || reference.empty()) {
            // Mostly new numbers, sometimes one already shown, sometimes one out of reach of the others.
            int32 number = static_cast<int32>(random() % 3000);
            if (random() % 50 == 0)
                number = 2000000000 - static_cast<int32>(random() % 3);
            if (random() % 40 == 0)
                number = -1 - static_cast<int32>(random() % 3);
            const auto index = static_cast<int32>(random() % (reference.size() + 1));
            list.Insert(index, RowNumbered(number));
            reference.insert(reference.begin() + index, number);
        } else if (choice < 6) {
            const auto index = static_cast<int32>(random() % reference.size());
            list.Erase(index);
            reference.erase(reference.begin() + index);
        } else if (choice < 9) {
            const auto from = static_cast<int32>(random() % reference.size());
            const auto to = static_cast<int32>(random() % reference.size());
            list.Move(from, to);
            const int32 number = reference[static_cast<std::size_t>(from)];
            reference.erase(reference.begin() + from);
            reference.insert(reference.begin() + to, number);
        } else {
            const int32 first = static_cast<int32>(random() % 3000) - (random() % 20 == 0 ? 3000 : 0);
            const int32 count = 1 + static_cast<int32>(random() % 5);
            list.CloseGap(nullptr, first, count);
            for (int32& number : reference) {
                if (int64{number} >= int64{first} + count)
                    number -= count;
            }
        }
        // Now and then a re-sort, also while a renumbering is pending.
        if (step % 700 == 350)
            ReorderBoth(list, reference, orderRandom);
        check(reference.empty() ? 0 : reference[random() % reference.size()]);
        check(static_cast<int32>(random() % 3000));
        if (step % 400 == 0) {
            ASSERT_EQ(NumbersOf(list), reference);
        }
    }
    EXPECT_EQ(NumbersOf(list), reference);
    for (std::size_t index = 0; index < reference.size(); ++index)
        ASSERT_EQ(list.ContentRowAt(static_cast<int32>(index)).row, reference[index]);
}

// A content that deletes its rows one at a time and closes each gap, as a rebuild of the notes panel does,
// mixed with reads, moves, inserts and gaps in a second content, against plain vectors: every number the list
// answers is the current one, whether the renumbering is still pending or was just finished.
TEST(RowListTest, NumbersRowsAsTheContentDoesWhileItClosesGapsOneAtATime) {
    std::mt19937 random(13);
    alignas(8) static const char otherContent = 0;
    PCSCListBoxContent* const contents[] = {
        nullptr, reinterpret_cast<PCSCListBoxContent*>(const_cast<char*>(&otherContent))};
    struct Shown {
        int32 content;
        int32 row;
    };
    SCListBoxRowList list;
    std::vector<Shown> reference;
    int32 rowCounts[2] = {0, 0};
    const auto insert = [&](int32 iContent) {
        const auto index = static_cast<int32>(random() % (reference.size() + 1));
        SCListBoxRow row;
        row.contentRow = {contents[iContent], rowCounts[iContent]};
        list.Insert(index, row);
        reference.insert(reference.begin() + index, {iContent, rowCounts[iContent]++});
    };
    // The rows come as a rebuild assigns them, in an order of their own: their numbers are not ascending.
    std::vector<SCListBoxRow> assigned;
    for (int32 row = 0; row < 3000; ++row) {
        const int32 content = row % 7 == 0 ? 1 : 0;
        assigned.emplace_back().contentRow = {contents[content], rowCounts[content]};
        reference.push_back({content, rowCounts[content]++});
    }
    std::vector<std::size_t> order(assigned.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<SCListBoxRow> shuffled;
    std::vector<Shown> shuffledReference;
    for (std::size_t index : order) {
        shuffled.push_back(assigned[index]);
        shuffledReference.push_back(reference[index]);
    }
    list.Assign(std::move(shuffled));
    reference = shuffledReference;
    const auto check = [&](int32 iContent, int32 iRow) {
        int32 first = -1, last = -1;
        for (std::size_t index = 0; index < reference.size(); ++index)
            if (reference[index].content == iContent && reference[index].row == iRow) {
                last = static_cast<int32>(index);
                first = first < 0 ? last : first;
            }
        ASSERT_EQ(list.FindFirst({contents[iContent], iRow}), first);
        ASSERT_EQ(list.FindLast({contents[iContent], iRow}), last);
    };
    for (int32 step = 0; step < 3000 && !reference.empty(); ++step) {
        const auto choice = random() % 100;
        const int32 content = choice % 13 == 0 ? 1 : 0;
        if (choice < 85 && rowCounts[content] > 0) {
            // The content deletes a row, or a run of rows, and the list closes the gap.
            const auto row = static_cast<int32>(random() % static_cast<uint32>(rowCounts[content]));
            const int32 count = random() % 10 == 0 ? 3 : 1;
            for (int32 k = 0; k < count; ++k) {
                const int32 index = list.FindLast({contents[content], row + k});
                if (index >= 0) {
                    list.Erase(index);
                    reference.erase(reference.begin() + index);
                }
            }
            list.CloseGap(contents[content], row, count);
            for (Shown& shown : reference)
                if (shown.content == content && shown.row >= row + count)
                    shown.row -= count;
            rowCounts[content] = std::max(row, rowCounts[content] - count);
        } else if (choice < 92) {
            const auto from = static_cast<int32>(random() % reference.size());
            const auto to = static_cast<int32>(random() % reference.size());
            list.Move(from, to);
            const Shown moved = reference[static_cast<std::size_t>(from)];
            reference.erase(reference.begin() + from);
            reference.insert(reference.begin() + to, moved);
        } else {
            insert(content);
        }
        if (!reference.empty()) {
            const Shown& probe = reference[random() % reference.size()];
            check(probe.content, probe.row);
            const auto index = static_cast<int32>(random() % reference.size());
            const Shown& at = reference[static_cast<std::size_t>(index)];
            ASSERT_EQ(list.ContentRowAt(index).row, at.row) << "step " << step;
            ASSERT_EQ(list.At(index).contentRow.row, at.row) << "step " << step;
        }
        check(0, static_cast<int32>(random() % 3000));
    }
    std::vector<int32> numbers;
    for (const Shown& shown : reference)
        numbers.push_back(shown.row);
    EXPECT_EQ(NumbersOf(list), numbers);
}

// The search asks the blocks' first rows and then one block, and finds the place a scan would.
TEST(RowListTest, PartitionPointFindsThePlaceAScanFinds) {
    SCListBoxRowList list;
    for (int32 row = 0; row < 3000; ++row)
        list.Insert(row, RowNumbered(2 * row));
    for (int32 erased = 0; erased < 700; ++erased)
        list.Erase((erased * 37) % list.Size());
    std::vector<int32> numbers = NumbersOf(list);
    for (const int32 wanted : {-1, 0, 1, 2, 777, 1024, 3001, 5997, 5998, 6000}) {
        for (const int32 end : {0, 1, 512, list.Size() / 2, list.Size()}) {
            const auto expected = static_cast<int32>(
                std::lower_bound(numbers.begin(), numbers.begin() + end, wanted) - numbers.begin());
            const int32 found = list.PartitionPoint(end, [&](int32 iIndex, const SCListBoxContentRow& iRow) {
                EXPECT_EQ(iRow.row, numbers[static_cast<std::size_t>(iIndex)]);
                return iRow.row < wanted;
            });
            EXPECT_EQ(found, expected) << wanted << " below " << end;
        }
    }
}

// The selected rows as the list finds them (skipping blocks) against a walk over every row, through inserts
// of selected and unselected rows, erases, flag changes, block splits and a reassignment.
TEST(RowListTest, FindsTheSelectedRowsThroughEveryChange) {
    std::mt19937 random(11);
    std::mt19937 orderRandom(3);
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
        if (step == 4000) {
            std::vector<SCListBoxRow> rows;
            list.ForEach([&](int32, const SCListBoxRow& row) { rows.push_back(row); });
            list.Assign(std::move(rows));
        }
        if (step % 2000 == 1000)
            list.Reorder(ShuffledIndices(list.Size(), orderRandom));
        if (step % 97 == 0) {
            const std::vector<int32> expected = selectedByWalk();
            ASSERT_EQ(selectedByList(), expected) << "step " << step;
            ASSERT_EQ(list.CountSelected(), static_cast<int32>(expected.size()));
        }
    }
    // A visit that answers false ends the walk.
    int32 visits = 0;
    list.ForEachSelected([&](int32, const SCListBoxRow&) { return ++visits < 2; });
    EXPECT_EQ(visits, std::min(2, list.CountSelected()));
    list.Clear();
    EXPECT_EQ(list.CountSelected(), 0);
    EXPECT_TRUE(selectedByList().empty());
}

// A selection of one or two rows in a long list, as the arrow keys move it, is found without reading the
// blocks before it; that shortcut must follow rows selected before it, blocks split and blocks erased before
// it, moves and re-sorts.
TEST(RowListTest, FindsASparseSelectionThroughEveryChange) {
    std::mt19937 random(17);
    SCListBoxRowList list;
    for (int32 row = 0; row < 3000; ++row)
        list.Insert(row, RowNumbered(row));
    std::vector<int32> expected;
    const auto check = [&](int32 iStep) {
        expected.clear();
        list.ForEach([&](int32 index, const SCListBoxRow& row) {
            if (row.selected != 0)
                expected.push_back(index);
        });
        std::vector<int32> found;
        list.ForEachSelected([&](int32 index, const SCListBoxRow&) {
            found.push_back(index);
            return true;
        });
        ASSERT_EQ(found, expected) << "step " << iStep;
    };
    for (int32 step = 0; step < 3000; ++step) {
        const auto choice = random() % 10;
        const auto anyIndex = [&] { return static_cast<int32>(random() % static_cast<uint32>(list.Size())); };
        if (choice < 3) {
            // An arrow key: the selection moves to a row next to one selected, or anywhere.
            const int32 target =
                expected.empty() || random() % 4 == 0
                    ? anyIndex()
                    : std::clamp(expected.front() + (random() % 2 == 0 ? -1 : 1), 0, list.Size() - 1);
            for (int32 index : expected)
                list.SetSelected(index, 0);
            list.SetSelected(target, 1);
        } else if (choice < 5 && !expected.empty()) {
            // A run of rows before the selection goes: whole blocks are erased.
            const int32 count = std::min(expected.front(), 1 + static_cast<int32>(random() % 300));
            for (int32 erased = 0; erased < count; ++erased)
                list.Erase(expected.front() - count);
        } else if (choice < 7) {
            SCListBoxRow row = RowNumbered(3000 + step);
            row.selected = random() % 20 == 0 ? 1 : 0;
            list.Insert(anyIndex(), row);
        } else if (choice < 9) {
            list.Move(anyIndex(), anyIndex());
        } else if (step % 5 == 0) {
            list.Reorder(ShuffledIndices(list.Size(), random));
        }
        check(step);
        if (list.Size() < 500)
            for (int32 row = 0; row < 1000; ++row)
                list.Insert(list.Size(), RowNumbered(-row));
    }
}

} // namespace
