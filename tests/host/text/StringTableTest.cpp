/*
 * Checks the process-wide string table: lookups are case-sensitive, a second Add for the same key
 * replaces its text, UTF-8 input reads back as UTF-16, and Clear empties it.
 */
#include "tests/host/text/TranslationTableScope.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTableTest, FindsAddedKeysTheNewerTextWinsAndClearForgetsAll) {
    TranslationTableScope table{{"kName", "First"}};
    ASSERT_NE(host::StringTable::Find(u"kName"), nullptr);
    EXPECT_EQ(*host::StringTable::Find(u"kName"), u"First");
    EXPECT_EQ(host::StringTable::Find(u"kname"), nullptr);

    host::StringTable::Add("kName", "Second \xE2\x82\xAC");
    EXPECT_EQ(*host::StringTable::Find(u"kName"), u"Second \u20AC");

    host::StringTable::Clear();
    EXPECT_EQ(host::StringTable::Find(u"kName"), nullptr);
}

} // namespace
