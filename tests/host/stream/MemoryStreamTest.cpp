/*
 * Tests MemoryStream, a stream over a byte vector that writes when built empty and reads when
 * built from bytes. One Record routine drives every transfer kind in both directions, so a write
 * followed by a read must give back the same values and consume every byte. The other tests read
 * past the end and check that the stream goes bad, that the failing value and every later value
 * keep their old contents, and that the global error code is set only once.
 */
#include "runtime/stream/MemoryStream.h"

#include "sdk/errors/ErrorUtils.h"
#include "tests/support/HostOnlyFixture.h"

#include <limits>
#include <vector>

namespace {

using host::MemoryStream;

// Covers each transfer kind the host offers, from a single byte to an ID, with defaults that
// differ from the written values.
struct Record {
    uint8 byte = 0;
    bool16 flag = kFalse;
    int16 small = 0;
    int32 signedWord = 0;
    uint32 unsignedWord = 0;
    double real = 0;
    UID reference = kInvalidUID;
    PluginID plugin;

    // One routine writes and reads, as the host's persistent objects do.
    void ReadWrite(IPMStream& stream) {
        stream.XferByte(byte);
        stream.XferBool(flag);
        stream.XferInt16(small);
        stream.XferInt32(signedWord);
        // The unsigned word goes through XferInt32 as well; 0x01020304 comes out as its four bytes
        // in order.
        stream.XferInt32(unsignedWord);
        stream.XferReal(real);
        stream.XferReference(reference);
        stream.XferID(plugin);
    }

    bool operator==(const Record&) const = default;
};

using MemoryStreamTest = HostOnlyFixture;

TEST_F(MemoryStreamTest, WritesBigEndianAndReadsTheSameValuesBack) {
    Record written{0xAB,       kTrue, -2, std::numeric_limits<int32>::min(),
                   0x01020304, -1.5,  7,  PluginID{0x81C20}};
    MemoryStream out;
    EXPECT_TRUE(out.IsWriting());
    written.ReadWrite(out);
    // Every value is big-endian: the bool16 takes two bytes, -1.5 is its IEEE double, and the UID
    // and PluginID take four bytes each.
    const std::vector<uint8> expected{0xAB,                               // byte
                                      0x00, 0x01,                         // flag
                                      0xFF, 0xFE,                         // -2
                                      0x80, 0x00, 0x00, 0x00,             // int32 minimum
                                      0x01, 0x02, 0x03, 0x04,             // unsigned
                                      0xBF, 0xF8, 0,    0,    0, 0, 0, 0, // -1.5
                                      0,    0,    0,    7,                // UID reference
                                      0,    0x08, 0x1C, 0x20};            // plug-in ID
    EXPECT_EQ(out.Bytes(), expected);

    MemoryStream in(out.Bytes());
    EXPECT_TRUE(in.IsReading());
    Record read;
    read.ReadWrite(in);
    EXPECT_TRUE(in.IsGood());
    EXPECT_EQ(in.Unread(), 0u);
    EXPECT_EQ(read, written);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(MemoryStreamTest, AReadPastTheEndLeavesAnErrorPendingAndThisAndEveryLaterValueAlone) {
    // Three bytes are one short of an int32, so the read fails and no byte is taken.
    MemoryStream in({0x00, 0x00, 0x07});
    int32 word = 42;
    in.XferInt32(word);
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(word, 42);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);

    // The code is cleared by hand so that the next check shows whether a later read sets it again.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    uint8 byte = 9;
    in.XferByte(byte);
    EXPECT_EQ(byte, 9) << "the bytes that were left stay unread once the stream went bad";
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess)
        << "the error is left once, by the read that failed";
}

TEST_F(MemoryStreamTest, AnEmptyStreamReadsNothing) {
    // An empty vector gives a reading stream whose first transfer already fails.
    MemoryStream in(std::vector<uint8>{});
    double real = 3.0;
    in.XferReal(real);
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(real, 3.0);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);
}

} // namespace
