/*
 * Checks the file streams made by StreamUtil: a write stream made from an IDFile empties or
 * creates the file, and the same Xfer calls on a read stream bring the values back. Making a
 * stream is refused, with a null pointer, for a missing or read-only file, a folder, a path that
 * climbs above the root, a missing parent folder, or a mode that asks for both in and out. Reading
 * past the end marks the stream bad and sets the global error code, which the test resets so it
 * does not reach the next test.
 */
#include "sdk/files/StreamUtil.h"

#include "sdk/errors/ErrorUtils.h"
#include "tests/support/TempFileSystemRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FileStreamTest : public testing::Test {
protected:
    FileStreamTest() {
        mRoot.WriteFile("C/A/readonly.txt", "locked");
        mRoot.SetReadOnly("C/A/readonly.txt");
    }

    TempFileSystemRoot mRoot;
};

TEST_F(FileStreamTest, WhatIsWrittenReadsBackInTheHostByteOrder) {
    const IDFile file(u"C:\\A\\values.bin");
    {
        // The write stream lives only in this block, so it is gone before the file is read.
        const std::unique_ptr<IPMStream> out = StreamUtil::CreateFileStreamWrite(file);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(out->IsWriting());
        uint8 byte = 0xAB;
        bool16 flag = kTrue;
        int16 small = -2;
        int32 number = 0x01020304;
        uint32 unsignedNumber = 0xFFFFFFFE;
        double real = 2.5;
        out->XferByte(byte);
        out->XferBool(flag);
        out->XferInt16(small);
        out->XferInt32(number);
        // XferInt32 also takes the uint32, here 0xFFFFFFFE.
        out->XferInt32(unsignedNumber);
        out->XferReal(real);
        EXPECT_TRUE(out->IsGood());
    }
    // The first nine bytes are the byte, bool16 true as 00 01, int16 -2 as FF FE and 0x01020304 as
    // 01 02 03 04, most significant byte first: 1 + 2 + 2 + 4 = 9.
    EXPECT_EQ(mRoot.ReadFile("C/A/values.bin").substr(0, 9),
              std::string("\xAB\x00\x01\xFF\xFE\x01\x02\x03\x04", 9));

    const std::unique_ptr<IPMStream> in = StreamUtil::CreateFileStreamRead(file);
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(in->IsReading());
    uint8 byte = 0;
    bool16 flag = kFalse;
    int16 small = 0;
    int32 number = 0;
    uint32 unsignedNumber = 0;
    double real = 0;
    in->XferByte(byte);
    in->XferBool(flag);
    in->XferInt16(small);
    in->XferInt32(number);
    in->XferInt32(unsignedNumber);
    in->XferReal(real);
    EXPECT_TRUE(in->IsGood());
    EXPECT_EQ(byte, 0xAB);
    EXPECT_EQ(flag, kTrue);
    EXPECT_EQ(small, -2);
    EXPECT_EQ(number, 0x01020304);
    EXPECT_EQ(unsignedNumber, 0xFFFFFFFEu);
    EXPECT_EQ(real, 2.5);

    // Everything written has been read, so one more byte runs past the end.
    in->XferByte(byte);
    EXPECT_FALSE(in->IsGood());
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kEndOfStreamError);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(FileStreamTest, WritingEmptiesAnExistingFile) {
    mRoot.WriteFile("C/A/old.txt", "old content");
    EXPECT_NE(StreamUtil::CreateFileStreamWrite(IDFile(u"C:\\A\\old.txt")), nullptr);
    // Making the write stream alone cuts the old file to nothing.
    EXPECT_EQ(mRoot.ReadFile("C/A/old.txt"), "");
}

// A path and mode that the stream maker must refuse.
struct RefusedAccessCase {
    const char* name;
    const char16_t* path;
    uint32 mode;
};

class RefusedReadTest : public FileStreamTest, public testing::WithParamInterface<RefusedAccessCase> {};

TEST_P(RefusedReadTest, AnswersNoStream) {
    EXPECT_EQ(StreamUtil::CreateFileStreamRead(IDFile(GetParam().path), GetParam().mode), nullptr);
}

// Reading refuses a missing file, a folder, a path climbing above the root, and a mode with
// kOpenOut added.
const RefusedAccessCase kRefusedReads[] = {
    {"MissingFile", u"C:\\A\\missing.txt", StreamUtil::kOpenIn},
    {"Folder", u"C:\\A", StreamUtil::kOpenIn},
    {"EscapingPath", u"C:\\..\\..\\etc\\passwd", StreamUtil::kOpenIn},
    {"WriteMode", u"C:\\A\\readonly.txt", StreamUtil::kOpenIn | StreamUtil::kOpenOut},
};

// Names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Streams, RefusedReadTest, testing::ValuesIn(kRefusedReads),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedWriteTest : public FileStreamTest, public testing::WithParamInterface<RefusedAccessCase> {};

TEST_P(RefusedWriteTest, AnswersNoStreamAndLeavesTheFile) {
    EXPECT_EQ(StreamUtil::CreateFileStreamWrite(IDFile(GetParam().path), GetParam().mode), nullptr);
    // Every case also checks that readonly.txt still holds "locked".
    EXPECT_EQ(mRoot.ReadFile("C/A/readonly.txt"), "locked");
}

// Writing refuses a read-only file, a missing parent folder, a folder, a path climbing above the
// root, and a mode with kOpenIn added.
const RefusedAccessCase kRefusedWrites[] = {
    {"ReadOnlyFile", u"C:\\A\\readonly.txt", StreamUtil::kOpenOut},
    {"MissingFolder", u"C:\\Missing\\x.bin", StreamUtil::kOpenOut},
    {"Folder", u"C:\\A", StreamUtil::kOpenOut},
    {"EscapingPath", u"C:\\..\\x.bin", StreamUtil::kOpenOut},
    {"ReadMode", u"C:\\A\\new.bin", StreamUtil::kOpenIn | StreamUtil::kOpenOut},
};

INSTANTIATE_TEST_SUITE_P(Streams, RefusedWriteTest, testing::ValuesIn(kRefusedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
