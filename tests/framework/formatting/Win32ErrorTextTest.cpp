/*
 * Checks that Win32ErrorText appends the thread's last error to the given context after "Error:",
 * by name for the four codes listed and as an unsigned decimal for any other.
 */
#include "framework/formatting/WinTextConversion.h"

#include "win/WinError.h"

#include <gtest/gtest.h>

namespace {

TEST(Win32ErrorTextTest, NamesTheLastErrorAfterTheContext) {
    const std::pair<DWORD, const char*> cases[] = {
        {14, "GetDateFormatEx() Error: Out of Memory"},
        {87, "GetDateFormatEx() Error: Invalid Parameter"},
        {122, "GetDateFormatEx() Error: Insufficient Buffer"},
        {1004, "GetDateFormatEx() Error: Invalid Flags"},
        {5, "GetDateFormatEx() Error: 5"},
        {4294967295, "GetDateFormatEx() Error: 4294967295"},
    };
    for (const auto& [error, expected] : cases) {
        // SetLastError comes right before the call because the text is built from the last error,
        // not from an argument.
        SetLastError(error);
        EXPECT_EQ(kx::formatting::Win32ErrorText("GetDateFormatEx()"), expected);
    }
}

} // namespace
