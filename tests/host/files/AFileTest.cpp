/*
 * Checks afl::AFile against files written below a TempFileSystemRoot, where a path such as
 * C:\A\file.txt names C/A/file.txt below the root. Path validity is judged from the text alone,
 * the modification time is read in 100-nanosecond ticks since 1601, and Touch updates only files
 * that exist and are writable.
 */
#include "sdk/files/AFile.h"

#include "tests/support/TempFileSystemRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace {

class AFileTest : public testing::Test {
protected:
    // Every test gets one writable file and one read-only file in C/A.
    AFileTest() {
        mRoot.WriteFile("C/A/file.txt", "data");
        mRoot.WriteFile("C/A/readonly.txt", "locked");
        mRoot.SetReadOnly("C/A/readonly.txt");
    }

    // Sets a file's modification time (seconds and nanoseconds since 1970) on the host.
    void SetModificationTime(std::string_view iBelowRoot, timespec iTime) const {
        // utimensat takes an access time and a modification time, and both get the same value; on
        // failure, ASSERT_EQ leaves only this helper.
        const timespec times[2] = {iTime, iTime};
        ASSERT_EQ(::utimensat(AT_FDCWD, mRoot.HostPath(iBelowRoot).c_str(), times, 0), 0);
    }

    TempFileSystemRoot mRoot;
};

TEST_F(AFileTest, ValidPathNeedNotExist) {
    EXPECT_TRUE(afl::AFile(IDFile(u"C:\\A\\file.txt")).HasValidPath());
    EXPECT_TRUE(afl::AFile(IDFile(u"C:\\Missing\\x.txt")).HasValidPath());
    EXPECT_FALSE(afl::AFile(IDFile()).HasValidPath());
    // A | character or a .. step makes the path invalid.
    EXPECT_FALSE(afl::AFile(IDFile(u"C:\\a|b")).HasValidPath());
    EXPECT_FALSE(afl::AFile(IDFile(u"C:\\..\\x")).HasValidPath());
}

TEST_F(AFileTest, ModificationTimeInTicksSince1601) {
    // 2020-01-02 03:04:05.5 UTC.
    SetModificationTime("C/A/file.txt", {1577934245, 500'000'000});
    uint64 ticks = 0;
    ASSERT_TRUE(afl::AFile(IDFile(u"C:\\A\\file.txt")).GetAttribute(afl::AFile::kModificationTime, ticks));
    // 11644473600 seconds lie between 1601 and 1970, and a tick is 100 ns, so the seconds are
    // multiplied by 10,000,000 and the 500,000,000 ns add 5,000,000 ticks.
    EXPECT_EQ(ticks, (1577934245ULL + 11644473600ULL) * 10'000'000ULL + 5'000'000ULL);
}

TEST_F(AFileTest, NoTimeForMissingFileOrUnknownAttribute) {
    uint64 ticks = 7;
    EXPECT_FALSE(
        afl::AFile(IDFile(u"C:\\A\\missing.txt")).GetAttribute(afl::AFile::kModificationTime, ticks));
    EXPECT_FALSE(afl::AFile(IDFile(u"C:\\A\\file.txt")).GetAttribute(1, ticks));
    // Neither failure wrote to ticks, so it still holds 7.
    EXPECT_EQ(ticks, 7u);
}

TEST_F(AFileTest, TouchSetsTheTimeOfAWritableFileOnly) {
    SetModificationTime("C/A/file.txt", {1000, 0});
    // Both files start at the same time, so before also stands for the read-only file's time at
    // the later check.
    SetModificationTime("C/A/readonly.txt", {1000, 0});
    uint64 before = 0;
    afl::AFile(IDFile(u"C:\\A\\file.txt")).GetAttribute(afl::AFile::kModificationTime, before);

    afl::AFile file(IDFile(u"C:\\A\\file.txt"));
    EXPECT_TRUE(file.Touch());
    uint64 after = 0;
    file.GetAttribute(afl::AFile::kModificationTime, after);
    EXPECT_GT(after, before);

    afl::AFile readOnly(IDFile(u"C:\\A\\readonly.txt"));
    EXPECT_FALSE(readOnly.Touch());
    readOnly.GetAttribute(afl::AFile::kModificationTime, after);
    EXPECT_EQ(after, before);

    afl::AFile missing(IDFile(u"C:\\A\\missing.txt"));
    EXPECT_FALSE(missing.Touch());
    // Touch does not create a missing file.
    EXPECT_FALSE(mRoot.Exists("C/A/missing.txt"));
}

} // namespace
