#include "notespanel/PISessionPrefs.h"
#include "runtime/stream/FailingStream.h"
#include "runtime/stream/MemoryStream.h"
#include "tests/notespanel/SessionPrefsFixture.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace {

using testing::IsEmpty;

constexpr ErrorCode kInjected = 77;

// Stored data in the settings' form, built from the stream's own transfers: version, user filter, from
// date, to date and, when given, the story filter.
std::vector<uint8> StoredForm(int16 iVersion, const char16_t* iUser, uint64 iFrom, uint64 iTo,
                              std::optional<uint32> iStory) {
    host::MemoryStream stream;
    stream.XferInt16(iVersion);
    WideString user(iUser);
    user.ReadWrite(&stream);
    IDTime from(iFrom), to(iTo);
    from.ReadWrite(&stream);
    to.ReadWrite(&stream);
    if (iStory)
        stream.XferInt32(*iStory);
    return stream.Bytes();
}

// The settings on no boss of their own: the stream is all that matters here.
class SessionPrefsStreamTest : public SessionPrefsFixture {
protected:
    // Values that no read in these tests gives: what a failed transfer must keep.
    void SetOldValues() {
        mPrefs.SetStoryFilter(9);
        mPrefs.SetUserFilter(WideString(u"Old"));
        mPrefs.SetFromDate(IDTime(100));
        mPrefs.SetToDate(IDTime(200));
    }

    // Reads through the stream; answers the error left pending, taken back.
    ErrorCode Read(IPMStream& ioStream) {
        mPrefs.ReadWrite(&ioStream, kPrefsImplementation);
        return TakeError();
    }

    std::vector<uint8> Written() {
        host::MemoryStream stream;
        mPrefs.ReadWrite(&stream, kPrefsImplementation);
        return stream.Bytes();
    }

    PISessionPrefs mPrefs{nullptr};
};

TEST_F(SessionPrefsStreamTest, WritingGivesVersionTwoAndAllFiveFields) {
    EXPECT_EQ(Written(), (std::vector<uint8>{0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    SetOldValues();
    EXPECT_EQ(Written(), StoredForm(2, u"Old", 100, 200, 9));
}

struct VersionCase {
    int16 version;
    uint32 storyFilter;
    std::size_t unread;
};

// Only a version of 2 or more (taken as signed) carries the story filter; before it the filter keeps its
// value and its bytes are not this object's.
TEST_F(SessionPrefsStreamTest, TheStoryFilterIsReadFromVersionTwoOn) {
    const std::vector<VersionCase> cases{
        {-32768, 0, 4}, {-1, 0, 4}, {0, 0, 4}, {1, 0, 4}, {2, 1, 0}, {3, 1, 0}, {32767, 1, 0},
    };
    for (const VersionCase& each : cases) {
        SCOPED_TRACE(each.version);
        PISessionPrefs prefs(nullptr);
        host::MemoryStream stream(StoredForm(each.version, u"Ann", 5, 7, 1));
        prefs.ReadWrite(&stream, kPrefsImplementation);
        EXPECT_EQ(TakeError(), kSuccess);
        EXPECT_EQ(Describe(prefs), "story " + std::to_string(each.storyFilter) + ", user Ann, from 5, to 7");
        EXPECT_EQ(stream.Unread(), each.unread);
    }
}

struct FailingTransferCase {
    int32 transfersThrough;
    std::string expected;
};

// The transfers of a read: the version, the text's count and its two units, each date's high and low
// half, the story filter. The first that fails ends the read: what came before is taken, the rest (a
// date of which one half arrived too) stays as it was.
TEST_F(SessionPrefsStreamTest, AReadEndsAtItsFirstFailedTransfer) {
    const uint64 from = (uint64{3} << 32) | 7;
    const uint64 to = (uint64{4} << 32) | 8;
    const std::string newFrom = std::to_string(from), newTo = std::to_string(to);
    const std::vector<FailingTransferCase> cases{
        {0, "story 9, user Old, from 100, to 200"},
        {1, "story 9, user Old, from 100, to 200"},
        {2, "story 9, user Old, from 100, to 200"},
        {3, "story 9, user Old, from 100, to 200"},
        {4, "story 9, user Ab, from 100, to 200"},
        {5, "story 9, user Ab, from 100, to 200"},
        {6, "story 9, user Ab, from " + newFrom + ", to 200"},
        {7, "story 9, user Ab, from " + newFrom + ", to 200"},
        {8, "story 9, user Ab, from " + newFrom + ", to " + newTo},
    };
    for (const FailingTransferCase& each : cases) {
        SCOPED_TRACE(each.transfersThrough);
        SetOldValues();
        host::MemoryStream inner(StoredForm(2, u"Ab", from, to, 1));
        host::FailingStream stream(inner, each.transfersThrough, kInjected);
        EXPECT_EQ(Read(stream), kInjected);
        EXPECT_EQ(Describe(mPrefs), each.expected);
    }
    host::MemoryStream whole(StoredForm(2, u"Ab", from, to, 1));
    EXPECT_EQ(Read(whole), kSuccess);
    EXPECT_EQ(Describe(mPrefs), "story 1, user Ab, from " + newFrom + ", to " + newTo);
    EXPECT_THAT(AlertTexts(), IsEmpty());
}

// A text of negative length fails without failing the stream: the bytes after it are no dates.
TEST_F(SessionPrefsStreamTest, NothingIsReadAfterADamagedText) {
    SetOldValues();
    std::vector<uint8> bytes{0, 2, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::vector<uint8> rest = StoredForm(2, u"", 5, 7, 1);
    bytes.insert(bytes.end(), rest.begin() + 6, rest.end());
    host::MemoryStream stream(bytes);
    EXPECT_EQ(Read(stream), kDamagedStreamError);
    EXPECT_EQ(Describe(mPrefs), "story 9, user Old, from 100, to 200");
}

TEST_F(SessionPrefsStreamTest, WhatIsWrittenReadsBackTheSame) {
    mPrefs.SetStoryFilter(1);
    mPrefs.SetUserFilter(WideString(u"Zo\u00EB \U0001F600"));
    mPrefs.SetFromDate(IDTime(0x1234567890ABCDEF));
    mPrefs.SetToDate(IDTime(0xFEDCBA0987654321));
    PISessionPrefs copy(nullptr);
    host::MemoryStream stream(Written());
    copy.ReadWrite(&stream, kPrefsImplementation);
    EXPECT_EQ(TakeError(), kSuccess);
    EXPECT_EQ(Describe(copy), Describe(mPrefs));
    EXPECT_EQ(stream.Unread(), 0u);
}

} // namespace
