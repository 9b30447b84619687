#pragma once

#include "sdk/base/IPMUnknown.h"

#include <vector>

class ITextModel;

// One object anchored in a text: its anchor's text index, its UID in the text's database and its boss
// class (kTableBoss for a table; a note answers INoteData).
struct OwnedItemData {
    uint32 textIndex = 0;
    UID uid = kInvalidUID;
    ClassID classID;

    bool operator==(const OwnedItemData&) const = default;
};
using OwnedItemDataList = std::vector<OwnedItemData>;

// Utility 650: the objects anchored in a range of a story's text.
class IOwnedItemUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID{650};

    // Appends the objects anchored at the indexes first to last (both included) of the story's main flow,
    // in text order. The cell threads that follow the main flow belong to the story's tables, which list
    // their own objects (ITableCellText), so a range that reaches past the main flow lists nothing more.
    virtual void GetOwnedItems(const ITextModel* textModel, int32 first, int32 last,
                               OwnedItemDataList& items) const = 0;
};
