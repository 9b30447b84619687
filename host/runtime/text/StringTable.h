#pragma once

#include <string>

namespace host {

// The translations of all loaded string tables (English only). PMString::Translate looks keys up here.
class StringTable {
public:
    // A key added again takes the newer text.
    static void Add(const std::string& key, const std::string& utf8Text);
    // Null when the text is no known key. The translation stays valid until the key is added again or the
    // table is cleared.
    static const std::u16string* Find(const std::u16string& key);
    static void Clear();
};

} // namespace host
