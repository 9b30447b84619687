/*
 * Checks that RemoveSeconds deletes only the first :ss of a Windows time pattern, colon included,
 * and leaves a dot separator, a single s or a bare ss unchanged.
 */
#include "framework/formatting/WinDateTimeFormat.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(RemoveSecondsTest, RemovesTheFirstColonSeconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"HH:mm:ss", "HH:mm"},
        {"h:mm:ss tt", "h:mm tt"},
        {"HH:mm:ss:ss", "HH:mm:ss"},
        {"HH.mm.ss", "HH.mm.ss"},
        {"ss", "ss"},
        {":s", ":s"},
        {"", ""},
        {":ss", ""},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(kx::formatting::RemoveSeconds(pattern), expected) << pattern;
    }
}

} // namespace
