#pragma once

#include <string>

namespace host {

// The translations of all loaded string tables (English only). PMString::Translate looks keys up here.
class StringTable {
public:
    static void Add(const std::string& key, const std::string& utf8Text);
    // Null when the text is no known key.
    static const std::u16string* Find(const std::u16string& key);
    static void Clear();
};

} // namespace host
