#pragma once

#include <string>
#include <unordered_map>

class WideString;

// The case-folded form of each name a list sorts by (FoldCase), made once per distinct name and kept at one
// address until Clear: rows hold that address, a sort compares equal addresses without reading a name, and
// the folded names of a document's few authors stay in the cache while its many rows are sorted.
class FoldedNames {
public:
    const std::u32string* Of(const WideString& iName);
    void Clear() { mFoldedByName.clear(); }

private:
    // A map's values keep their addresses when it grows.
    std::unordered_map<std::u32string, std::u32string> mFoldedByName;
};
