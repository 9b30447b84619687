/*
 * Checks TransferInt64, which moves a 64-bit integer through a stream in either direction: a
 * stream built empty is written to, and one built from bytes is read from. The tests pin the
 * format as two 32-bit halves, high half first, each with its most significant byte first. They
 * also check that reading back what was written gives the same number across sign and half
 * boundaries, and that a null stream leaves the value alone.
 */
#include "framework/frame/StreamTransfer.h"

#include "runtime/stream/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(TransferInt64, WritesTheHighHalfThenTheLowHalfAndLeavesTheValue) {
    host::MemoryStream stream;
    // 1 in the high half and 2 in the low half, so each half's four bytes show plainly in the
    // expected output.
    int64 value = (int64{1} << 32) + 2;
    TransferInt64(&stream, value);
    EXPECT_EQ(stream.Bytes(), (std::vector<uint8>{0, 0, 0, 1, 0, 0, 0, 2}));
    // Writing takes the value by reference, but it must not change it.
    EXPECT_EQ(value, (int64{1} << 32) + 2);
}

TEST(TransferInt64, ReadsTheHighHalfThenTheLowHalf) {
    host::MemoryStream stream(std::vector<uint8>{0, 0, 0, 1, 0, 0, 0, 2});
    int64 value = 0;
    TransferInt64(&stream, value);
    EXPECT_EQ(value, (int64{1} << 32) + 2);
}

class TransferInt64RoundTrip : public testing::TestWithParam<int64> {};

TEST_P(TransferInt64RoundTrip, ReadsBackWhatWasWritten) {
    host::MemoryStream written;
    int64 value = GetParam();
    TransferInt64(&written, value);
    // A second stream built from the written bytes reads them, so the round trip does not depend
    // on the byte layout.
    host::MemoryStream read(written.Bytes());
    int64 readBack = 0;
    TransferInt64(&read, readBack);
    EXPECT_EQ(readBack, GetParam());
}

// The low half's top bit set must not leak into the high half; negative values cross the halves.
INSTANTIATE_TEST_SUITE_P(Values, TransferInt64RoundTrip,
                         testing::Values(int64{0}, int64{-1}, int64{-5}, int64{0x80000000}, int64{0xFFFFFFFF},
                                         -(int64{1} << 32) - 3, std::numeric_limits<int64>::min(),
                                         std::numeric_limits<int64>::max()));

TEST(TransferInt64, DoesNothingWithoutAStream) {
    int64 value = 7;
    TransferInt64(nullptr, value);
    EXPECT_EQ(value, 7);
}

} // namespace
