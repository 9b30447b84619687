#pragma once

#include "sdk/text/ITextModel.h"

// Walks a text model one Unicode character at a time from a text index. It neither holds nor counts a
// reference to the model, which must outlive it.
class TextIterator {
public:
    TextIterator(const ITextModel* model, int32 position) : mModel(model), mPosition(position) {}

    char32_t operator*() const { return mModel->GetChar(mPosition); }
    TextIterator& operator++() {
        ++mPosition;
        return *this;
    }
    int32 Position() const { return mPosition; }
    bool operator==(const TextIterator& other) const {
        return mModel == other.mModel && mPosition == other.mPosition;
    }

private:
    const ITextModel* mModel;
    int32 mPosition;
};
