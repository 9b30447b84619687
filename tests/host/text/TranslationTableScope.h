#pragma once

#include "runtime/text/StringTable.h"

#include <initializer_list>
#include <string>
#include <utility>

// The process-wide translations hold exactly the given entries for the life of the scope.
class TranslationTableScope {
public:
    explicit TranslationTableScope(std::initializer_list<std::pair<std::string, std::string>> iEntries) {
        host::StringTable::Clear();
        for (const auto& [key, text] : iEntries)
            host::StringTable::Add(key, text);
    }
    ~TranslationTableScope() { host::StringTable::Clear(); }
    TranslationTableScope(const TranslationTableScope&) = delete;
    TranslationTableScope& operator=(const TranslationTableScope&) = delete;
};
