#include "runtime/text/StringTable.h"

#include "runtime/text/UnicodeConversion.h"

#include <map>

namespace host {
namespace {

// Built on first use, so that a plug-in's static initialisers may already translate.
std::map<std::u16string, std::u16string>& Translations() {
    static std::map<std::u16string, std::u16string> translations;
    return translations;
}

} // namespace

void StringTable::Add(const std::string& key, const std::string& utf8Text) {
    Translations().insert_or_assign(UTF8ToUTF16(key), UTF8ToUTF16(utf8Text));
}

const std::u16string* StringTable::Find(const std::u16string& key) {
    const auto found = Translations().find(key);
    return found == Translations().end() ? nullptr : &found->second;
}

void StringTable::Clear() {
    Translations().clear();
}

} // namespace host
