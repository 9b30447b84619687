/*
 * Tests how PMString, WideString and PMRect are laid out on a stream and read back. The Unicode
 * form of text is a four-byte big-endian count of UTF-16 units followed by the units, and both
 * string classes must write the same bytes and read each other's. The platform form, a byte count
 * and then UTF-8, is used only for reading older data. Damaged input must leave the text untouched
 * and an error pending, and a rectangle that is cut short keeps its unread edges.
 */
#include "runtime/stream/MemoryStream.h"
#include "runtime/text/TextStreamForms.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/graphics/PMRect.h"
#include "sdk/text/PMString.h"
#include "sdk/text/WideString.h"
#include "tests/support/HostOnlyFixture.h"

#include <vector>

namespace {

using host::MemoryStream;
using Bytes = std::vector<uint8>;

using TextStreamingTest = HostOnlyFixture;

TEST_F(TextStreamingTest, TheUnicodeFormIsACountOfUTF16UnitsAndTheUnits) {
    MemoryStream out;
    PMString(u"a\u00E9\U0001F600").ReadWrite(&out);
    // "a", U+00E9 and U+1F600 make four units because the last one needs the surrogate pair D83D
    // DE00; each unit is written high byte first.
    EXPECT_EQ(out.Bytes(), (Bytes{0, 0, 0, 4, 0, 'a', 0, 0xE9, 0xD8, 0x3D, 0xDE, 0x00}));
}

TEST_F(TextStreamingTest, PMStringAndWideStringReadWhatEitherWrote) {
    const std::u16string text = u"Notes \u00E9\U0001F600";
    MemoryStream fromPMString;
    PMString(text.c_str()).ReadWrite(&fromPMString);
    MemoryStream fromWideString;
    WideString(text.c_str()).ReadWrite(&fromWideString);
    EXPECT_EQ(fromPMString.Bytes(), fromWideString.Bytes());

    MemoryStream pmIn(fromWideString.Bytes());
    PMString pm;
    pm.ReadWrite(&pmIn);
    EXPECT_EQ(pm.GetUTF16(), text);
    MemoryStream wideIn(fromPMString.Bytes());
    WideString wide;
    wide.ReadWrite(&wideIn);
    EXPECT_EQ(wide, WideString(text.c_str()));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

// The flags are set before the read so that the read can be seen to leave them alone.
TEST_F(TextStreamingTest, ReadingKeepsTheTranslationFlags) {
    MemoryStream out;
    PMString("0x81C20diCount").ReadWrite(&out);
    PMString read;
    read.SetTranslatable(kFalse);
    MemoryStream in(out.Bytes());
    read.ReadWrite(&in);
    EXPECT_EQ(read.GetUTF8String(), "0x81C20diCount");
    EXPECT_FALSE(read.IsTranslatable());
}

TEST_F(TextStreamingTest, OlderDataIsReadInThePlatformFormAndWrittenInTheUnicodeForm) {
    MemoryStream platform;
    host::WritePlatformForm(platform, "T\xC3\xA4g");
    // "Täg" is four UTF-8 bytes because ä takes two, so the count is 4 bytes, not 3 characters.
    EXPECT_EQ(platform.Bytes(), (Bytes{0, 0, 0, 4, 'T', 0xC3, 0xA4, 'g'}));

    MemoryStream in(platform.Bytes());
    PMString read;
    read.ReadPlatformWriteUnicode(&in, 2, kTrue);
    EXPECT_EQ(read.GetUTF16(), u"T\u00E4g");

    // Given a writing stream, ReadPlatformWriteUnicode writes the Unicode form, so its bytes must
    // match those of ReadWrite.
    MemoryStream out;
    read.ReadPlatformWriteUnicode(&out, 2, kTrue);
    MemoryStream unicode;
    read.ReadWrite(&unicode);
    EXPECT_EQ(out.Bytes(), unicode.Bytes());
}

struct DamagedTextCase {
    const char* name;
    Bytes bytes;
    ErrorCode pending;
};

// A count of 3 with one unit, or 0x7FFFFFFF with one unit, runs out of bytes and gives an
// end-of-stream error. A count of -2 cannot be a length at all, so it gives a damaged-stream error
// instead.
const DamagedTextCase kDamagedCases[] = {
    {"NoCount", {0, 0}, kEndOfStreamError},
    {"FewerUnitsThanCounted", {0, 0, 0, 3, 0, 'x'}, kEndOfStreamError},
    {"AHugeCount", {0x7F, 0xFF, 0xFF, 0xFF, 0, 'x'}, kEndOfStreamError},
    {"ANegativeCount", {0xFF, 0xFF, 0xFF, 0xFE, 0, 'x'}, kDamagedStreamError},
};

class DamagedTextTest : public HostOnlyFixture, public testing::WithParamInterface<DamagedTextCase> {};

// Each reader of either form: the text stays as it was and the stream's error is pending.
TEST_P(DamagedTextTest, LeavesTheTextAsItWasWithAnErrorPending) {
    MemoryStream pmIn(GetParam().bytes);
    PMString pm("old");
    pm.ReadWrite(&pmIn);
    EXPECT_EQ(pm.GetUTF8String(), "old");
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), GetParam().pending);

    // Each reader starts with the code cleared, so every pending error comes from that reader
    // alone.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    MemoryStream wideIn(GetParam().bytes);
    WideString wide(u"old");
    wide.ReadWrite(&wideIn);
    EXPECT_EQ(wide, WideString(u"old"));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), GetParam().pending);

    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    MemoryStream platformIn(GetParam().bytes);
    PMString platform("old");
    platform.ReadPlatformWriteUnicode(&platformIn, 2, kTrue);
    EXPECT_EQ(platform.GetUTF8String(), "old");
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), GetParam().pending);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedTextTest, testing::ValuesIn(kDamagedCases),
                         [](const testing::TestParamInfo<DamagedTextCase>& info) { return info.param.name; });

TEST_F(TextStreamingTest, ARectangleIsItsFourEdgesAsReals) {
    MemoryStream out;
    PMRect(1.5, -2.0, 30.0, 40.25).ReadWrite(&out);
    // Four doubles of eight bytes each make 32 bytes.
    EXPECT_EQ(out.Bytes().size(), 32u);
    MemoryStream in(out.Bytes());
    PMRect read;
    read.ReadWrite(&in);
    EXPECT_EQ(read, PMRect(1.5, -2.0, 30.0, 40.25));

    // 20 bytes hold the first two edges and half of the third, so only the first two edges are
    // read.
    MemoryStream cut(Bytes(out.Bytes().begin(), out.Bytes().begin() + 20));
    PMRect partly(9, 9, 9, 9);
    partly.ReadWrite(&cut);
    EXPECT_EQ(partly, PMRect(1.5, -2.0, 9, 9)) << "the edges after the end stay";
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);
}

} // namespace
