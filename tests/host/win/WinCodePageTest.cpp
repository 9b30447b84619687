/*
 * Checks the host's UTF-8 versions of MultiByteToWideChar and WideCharToMultiByte: how they count
 * and write the terminator, how they treat a buffer one unit too small, how they handle ill-formed
 * input with and without the error flags, which arguments they refuse, and how an injected call
 * failure shows up. Every result is an int count, where 0 means failure and the thread's last
 * error gives the reason. So most tests call SetLastError(ERROR_SUCCESS) first, and the fixture
 * clears injected failures after each test.
 */
#include "win/WinCodePage.h"
#include "runtime/win/WinCallFailures.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// "Grüße 😀": umlaut and sharp s take two bytes, the emoji four bytes and two UTF-16 units.
const std::string kUTF8 = "Gr\xC3\xBC\xC3\x9F"
                          "e \xF0\x9F\x98\x80";
// The same text in eight UTF-16 units: the six characters before the emoji take one unit each and
// the emoji takes two. The UTF-8 form takes 2 + 2 + 2 + 1 + 1 + 4 = 12 bytes.
const std::u16string kUTF16 = u"Grüße 😀";

class WinCodePageTest : public testing::Test {
protected:
    // Clears any failure injected with FailWinCall, so that a forced failure cannot carry over
    // into a later test.
    void TearDown() override { ClearWinCallFailures(); }
};

// A length of -1 means the input runs up to its NUL, and the NUL is converted and counted too: 8
// units + 1 = 9, and 12 bytes + 1 = 13. A null output with size 0 asks only for that count.
TEST_F(WinCodePageTest, TerminatedInputCountsAndWritesTheTerminator) {
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, kUTF8.c_str(), -1, nullptr, 0), 9);
    // The buffer starts filled with 'x', so matching kUTF16 plus a NUL proves that all nine units
    // were written, terminator included.
    std::u16string wide(9, u'x');
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, kUTF8.c_str(), -1, wide.data(), 9), 9);
    EXPECT_EQ(wide, kUTF16 + u'\0');

    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, kUTF16.c_str(), -1, nullptr, 0, nullptr, nullptr), 13);
    std::string narrow(13, 'x');
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, kUTF16.c_str(), -1, narrow.data(), 13, nullptr, nullptr), 13);
    EXPECT_EQ(narrow, kUTF8 + '\0');
}

// With an explicit length, an embedded NUL is an ordinary character and no terminator is added:
// "ab\0c" of 4 gives 4 units, and "üz" of 2 gives 2 + 1 = 3 bytes.
TEST_F(WinCodePageTest, CountedInputWritesNoTerminator) {
    std::u16string wide(4, u'x');
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab\0c", 4, wide.data(), 4), 4);
    EXPECT_EQ(wide, std::u16string(u"ab\0c", 4));
    std::string narrow(3, 'x');
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"üz", 2, narrow.data(), 3, nullptr, nullptr), 3);
    EXPECT_EQ(narrow, "\xC3\xBCz");
}

// A buffer one short (8 for 9, 12 for 13) is refused with 0 and ERROR_INSUFFICIENT_BUFFER, rather
// than filled with a truncated result.
TEST_F(WinCodePageTest, AnOutputOneTooSmallIsRefusedWithInsufficientBuffer) {
    std::u16string wide(8, u'x');
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, kUTF8.c_str(), -1, wide.data(), 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    std::string narrow(12, 'x');
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, kUTF16.c_str(), -1, narrow.data(), 12, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

// Without MB_ERR_INVALID_CHARS, the byte that cannot start a UTF-8 sequence becomes U+FFFD, so
// "a", U+FFFD, "b" and the NUL make 4 units. With the flag, the same input is refused.
TEST_F(WinCodePageTest, IllFormedInputIsReplacedOrRefused) {
    const char broken[] = "a\xFF"
                          "b";
    std::u16string wide(4, u'x');
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, broken, -1, wide.data(), 4), 4);
    EXPECT_EQ(wide, std::u16string(u"a\uFFFDb\0", 4));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, broken, -1, wide.data(), 4), 0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);

    // A high surrogate with no low surrogate after it. Without WC_ERR_INVALID_CHARS it is written
    // as U+FFFD's three UTF-8 bytes: 1 + 3 + 1 + NUL = 6.
    const char16_t loneSurrogate[] = {u'a', 0xD800, u'b', 0};
    std::string narrow(6, 'x');
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, loneSurrogate, -1, narrow.data(), 6, nullptr, nullptr), 6);
    EXPECT_EQ(narrow, std::string("a\xEF\xBF\xBD"
                                  "b\0",
                                  6));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, loneSurrogate, -1, narrow.data(), 6, nullptr,
                                  nullptr),
              0);
    EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

// Each case is one call that must answer 0 and leave its own error. The lambdas capture the
// buffers by reference and run only inside the loop below.
TEST_F(WinCodePageTest, RefusedArguments) {
    char16_t wide[8];
    char narrow[8];
    BOOL usedDefault = FALSE;
    struct Case {
        const char* what;
        std::function<int()> call;
        DWORD error;
    };
    // The cases refuse code pages other than CP_UTF8, a null input, a zero length, a null output
    // with a nonzero size, a default character or used-default pointer, and flags the conversion
    // does not accept.
    const Case cases[] = {
        {"another code page", [&] { return MultiByteToWideChar(1252, 0, "a", -1, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"null input", [&] { return MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"empty counted input", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 8); },
         ERROR_INVALID_PARAMETER},
        {"null output with a size", [&] { return MultiByteToWideChar(CP_UTF8, 0, "a", -1, nullptr, 8); },
         ERROR_INVALID_PARAMETER},
        {"unknown flag", [&] { return MultiByteToWideChar(CP_UTF8, 0x1, "a", -1, wide, 8); },
         ERROR_INVALID_FLAGS},
        {"narrow: another code page",
         [&] { return WideCharToMultiByte(1252, 0, u"a", -1, narrow, 8, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
        {"narrow: default character",
         [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, narrow, 8, "?", nullptr); },
         ERROR_INVALID_PARAMETER},
        {"narrow: used-default flag",
         [&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, narrow, 8, nullptr, &usedDefault); },
         ERROR_INVALID_PARAMETER},
        {"narrow: unknown flag",
         [&] { return WideCharToMultiByte(CP_UTF8, 0x400, u"a", -1, narrow, 8, nullptr, nullptr); },
         ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        // Resetting before every case keeps one case from passing on the error the previous case
        // left behind.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(c.call(), 0) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
}

// The injected failure makes a call with valid arguments answer 0 and carry the injected error as
// its last error.
TEST_F(WinCodePageTest, AnInjectedFailureAnswersZeroWithItsError) {
    char16_t wide[2];
    FailWinCall(WinCall::kMultiByteToWideChar, ERROR_OUTOFMEMORY);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", -1, wide, 2), 0);
    EXPECT_EQ(GetLastError(), ERROR_OUTOFMEMORY);
}

} // namespace
