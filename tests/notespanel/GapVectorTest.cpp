#include "notespanel/GapVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

std::vector<int> Contents(const GapVector<std::unique_ptr<int>>& iVector) {
    std::vector<int> contents;
    for (std::size_t index = 0; index < iVector.Size(); ++index)
        contents.push_back(*iVector.At(index));
    return contents;
}

// Sweeps from the back and from the front, erasures anywhere and appends in between, against a plain vector;
// the elements own memory, so that an element moved twice or let go twice shows under the sanitizers.
TEST(GapVectorTest, ErasesAsAPlainVectorDoes) {
    std::mt19937 random(5);
    GapVector<std::unique_ptr<int>> vector;
    std::vector<int> reference;
    int next = 0;
    const auto append = [&] {
        vector.Append(std::make_unique<int>(next));
        reference.push_back(next++);
    };
    for (int round = 0; round < 40; ++round) {
        while (reference.size() < 300)
            append();
        const int kind = round % 4;
        for (int erasure = 0; erasure < 120 && !reference.empty(); ++erasure) {
            std::size_t index = random() % reference.size();
            if (kind == 0)
                index = reference.size() - 1 - index / 4;
            else if (kind == 1)
                index = index / 4;
            vector.Erase(index);
            reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(index));
            ASSERT_EQ(vector.Size(), reference.size());
            if (erasure % 13 == 0) {
                ASSERT_EQ(Contents(vector), reference) << "round " << round << " erasure " << erasure;
            }
            if (kind == 3 && erasure % 17 == 0)
                append();
        }
        ASSERT_EQ(Contents(vector), reference) << "round " << round;
    }
    vector.Clear();
    EXPECT_EQ(vector.Size(), 0u);
    append();
    EXPECT_EQ(Contents(vector), std::vector<int>{next - 1});
}

} // namespace
