#include "listbox/model/StableSortInBounds.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Item = std::pair<int, int>;

std::vector<Item> RandomItems(std::mt19937& ioRandom, int iCount) {
    std::vector<Item> items;
    for (int index = 0; index < iCount; ++index)
        items.push_back({static_cast<int>(ioRandom() % 7), index});
    return items;
}

// Keys with many ties, across run and merge boundaries: the order of std::stable_sort.
TEST(StableSortInBoundsTest, SortsAsTheStandardStableSortUnderAnOrder) {
    std::mt19937 random(3);
    const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
    for (int count : {0, 1, 7, 8, 9, 16, 17, 100, 1000}) {
        SCOPED_TRACE(count);
        std::vector<Item> items = RandomItems(random, count);
        std::vector<Item> expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        StableSortInBounds(items, byKey);
        EXPECT_EQ(items, expected);
    }
}

// A comparison that is no order at all leaves every item once (the sanitizer build sees any read outside).
TEST(StableSortInBoundsTest, KeepsEveryItemWhenTheComparisonIsNoOrder) {
    std::mt19937 random(5);
    for (int count : {2, 8, 9, 50, 1000}) {
        SCOPED_TRACE(count);
        std::vector<Item> items = RandomItems(random, count);
        StableSortInBounds(items, [&](const Item&, const Item&) { return random() % 2 == 0; });
        std::vector<int> indices;
        for (const Item& item : items)
            indices.push_back(item.second);
        std::sort(indices.begin(), indices.end());
        for (int index = 0; index < count; ++index)
            ASSERT_EQ(indices[static_cast<std::size_t>(index)], index);
    }
}

} // namespace
