#pragma once

#include <vector>

// Lends a kept vector for one call, emptied, and keeps the larger of the two afterwards: work done once per
// row change then allocates nothing, and a call nested inside another (client code that changes the rows)
// takes an empty vector of its own instead of the one in use.
template <class Item> class LentVector {
public:
    explicit LentVector(std::vector<Item>& ioSpare) : mSpare(ioSpare) {
        mItems.swap(ioSpare);
        mItems.clear();
    }
    ~LentVector() {
        if (mItems.capacity() > mSpare.capacity())
            mSpare.swap(mItems);
    }
    LentVector(const LentVector&) = delete;
    LentVector& operator=(const LentVector&) = delete;

    std::vector<Item>& operator*() { return mItems; }
    std::vector<Item>* operator->() { return &mItems; }

private:
    std::vector<Item>& mSpare;
    std::vector<Item> mItems;
};
