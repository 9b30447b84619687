#pragma once

#include "sdk/table/GridID.h"

#include <cstddef>
#include <iterator>

// Walks the cells of a table model in the model's order (rows from the top, each from the left),
// answering each cell's GridID. The model must outlive the iterator; it holds no reference.
template <class Model> class CellIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = GridID;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = GridID;

    CellIterator(const Model* model, int32 index) : mModel(model), mIndex(index) {}

    GridID operator*() const { return mModel->GetNthCell(mIndex); }
    CellIterator& operator++() {
        ++mIndex;
        return *this;
    }
    bool operator==(const CellIterator& other) const {
        return mModel == other.mModel && mIndex == other.mIndex;
    }

private:
    const Model* mModel;
    int32 mIndex;
};
