/*
 * Tests a stream wrapper that passes a set number of transfers through to an inner stream and then
 * fails with a chosen error code. Each test wraps a MemoryStream, runs a transfer routine through
 * the wrapper, and checks which values were taken, whether the wrapper is still good and which
 * global error code is pending. The read cases come from a table keyed by how many transfers may
 * succeed. The edge tests cover a limit the reader never reaches, writing, and text that is cut
 * short.
 */
#include "runtime/stream/FailingStream.h"

#include "runtime/stream/MemoryStream.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/text/PMString.h"
#include "tests/support/HostOnlyFixture.h"

#include <vector>

namespace {

using host::FailingStream;
using host::MemoryStream;

// An arbitrary code that the tests look for, so a pending error can be told apart from one the
// inner stream left.
constexpr ErrorCode kChosenCode = 0x1234;

// Four transfers of different kinds, so a limit of 0 to 3 stops the read at a different field each
// time.
struct TransferRecord {
    int32 word = 0;
    double real = 0;
    bool16 flag = kFalse;
    UID reference = kInvalidUID;

    void ReadWrite(IPMStream& stream) {
        stream.XferInt32(word);
        stream.XferReal(real);
        stream.XferBool(flag);
        stream.XferReference(reference);
    }

    bool operator==(const TransferRecord&) const = default;
};

const TransferRecord kWritten{-7, 2.5, kTrue, 9};

// The bytes of kWritten, written once through a plain MemoryStream to serve as input for the read
// tests.
std::vector<uint8> Written() {
    MemoryStream out;
    TransferRecord(kWritten).ReadWrite(out);
    return out.Bytes();
}

// transfers is how many transfers the wrapper lets through; read is the record expected
// afterwards, starting from a default TransferRecord.
struct FailureCase {
    int32 transfers;
    TransferRecord read;
};

// The transfers before the failure take their values; the failing one and the rest keep theirs.
const FailureCase kFailureCases[] = {
    {0, {}},
    {1, {-7, 0, kFalse, kInvalidUID}},
    {3, {-7, 2.5, kTrue, kInvalidUID}},
};

class FailingStreamTest : public HostOnlyFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingStreamTest, FailsAfterItsTransfersWithTheChosenCode) {
    MemoryStream in(Written());
    FailingStream failing(in, GetParam().transfers, kChosenCode);
    EXPECT_TRUE(failing.IsReading());
    TransferRecord read;
    read.ReadWrite(failing);
    EXPECT_EQ(read, GetParam().read);
    EXPECT_FALSE(failing.IsGood());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kChosenCode);
}

INSTANTIATE_TEST_SUITE_P(Transfers, FailingStreamTest, testing::ValuesIn(kFailureCases));

using FailingStreamEdgeTest = HostOnlyFixture;

// The record makes exactly four transfers, so a limit of 4 is never crossed and no error is left.
TEST_F(FailingStreamEdgeTest, AStreamThatFailsLaterThanTheReaderReadsDoesNotFail) {
    MemoryStream in(Written());
    FailingStream failing(in, 4, kChosenCode);
    TransferRecord read;
    read.ReadWrite(failing);
    EXPECT_EQ(read, kWritten);
    EXPECT_TRUE(failing.IsGood());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(FailingStreamEdgeTest, AWriteThatFailsWritesNothingMore) {
    MemoryStream out;
    FailingStream failing(out, 1, kChosenCode);
    EXPECT_TRUE(failing.IsWriting());
    TransferRecord(kWritten).ReadWrite(failing);
    // Only the first transfer, -7 as a big-endian int32, reaches the inner stream; the real, flag
    // and reference are dropped.
    EXPECT_EQ(out.Bytes(), (std::vector<uint8>{0xFF, 0xFF, 0xFF, 0xF9}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kChosenCode);
}

TEST_F(FailingStreamEdgeTest, ATextCutShortByTheFailureStaysAsItWas) {
    MemoryStream out;
    PMString("ab").ReadWrite(&out);
    MemoryStream in(out.Bytes());
    // Two transfers end inside the string's read, so the string must not take the part it did
    // read.
    FailingStream failing(in, 2, kChosenCode);
    PMString read("old");
    read.ReadWrite(&failing);
    EXPECT_EQ(read.GetUTF8String(), "old");
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kChosenCode);
}

} // namespace
