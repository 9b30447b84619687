/*
 * Checks how session data moves between a session and bytes. SaveSessionData asks each
 * implementation on the workspace to write its part into a SessionData keyed by implementation ID,
 * and LoadSessionData hands each part back to its reader. Failures throw runtime_errors that name
 * the implementation and leave no error pending. SessionDataToBytes and SessionDataFromBytes
 * produce and read the file form: a QSES start with a two-byte version, counted implementation
 * entries and, from version 2, counted widget entries. Damaged input is refused with its byte
 * offset, and the file tests use a folder of their own on disk.
 */
#include "runtime/session/SessionData.h"

#include "runtime/Host.h"
#include "runtime/HostClasses.h"
#include "runtime/objectmodel/HostImplementationRecord.h"
#include "sdk/base/InterfacePtr.h"
#include "sdk/errors/ErrorUtils.h"
#include "sdk/objectmodel/HostImplementation.h"
#include "sdk/session/ISession.h"
#include "sdk/session/IWorkspace.h"
#include "sdk/stream/IPMStream.h"
#include "tests/host/session/StoredWord.h"
#include "tests/support/HostOnlyFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

constexpr ImplementationID kStoredWordImpl = StoredWord::kImplementationID;
constexpr ImplementationID kAbsentImpl{0x9A53};

class SessionDataTest : public HostOnlyFixture {
protected:
    void SetUp() override {
        // Registration and the add-in come before StartSession, so the session it builds holds a
        // StoredWord on its workspace.
        HostOnlyFixture::SetUp();
        StoredWord::Register(TheHost().Objects());
        TheHost().Objects().AddIn(host::kWorkspaceBoss, {{IStoredWord::kDefaultIID, kStoredWordImpl}});
        TheHost().StartSession();
    }

    StoredWord& Word() {
        const InterfacePtr<IStoredWord> word(TheHost().GetHostBoss(host::kWorkspaceBoss),
                                             IStoredWord::kDefaultIID);
        // The cast reaches the test fields of the concrete StoredWord, the implementation the
        // add-in put behind IStoredWord.
        return *static_cast<StoredWord*>(word.get());
    }

    // Returns the message of a runtime_error the call throws, or "no error". Other exceptions are
    // not caught.
    static std::string ErrorOf(const std::function<void()>& iCall) {
        try {
            iCall();
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "no error";
    }
};

// What the session held comes back into a new session; what belongs to no implementation of the
// workspace is kept for the next save.
TEST_F(SessionDataTest, ASavedSessionLoadsIntoTheNextOne) {
    host::SessionData data;
    // An entry for an implementation the workspace lacks, which saving is expected to keep.
    data.implementations[kAbsentImpl] = {1, 2, 3};
    Word().mWord = 0x01020304;
    host::SaveSessionData(TheHost(), data);
    // The word is written as four bytes, high byte first, so 0x01020304 gives 1, 2, 3, 4.
    EXPECT_EQ(data.implementations[kStoredWordImpl], (std::vector<uint8>{1, 2, 3, 4}));

    TheHost().StartSession();
    // A new session starts with a fresh word of 0, so the value seen after loading comes from
    // data.
    EXPECT_EQ(Word().mWord, 0u);
    host::LoadSessionData(TheHost(), data);
    EXPECT_EQ(Word().mWord, 0x01020304u);
    host::SaveSessionData(TheHost(), data);
    // After a load and another save, the absent implementation's bytes are still there unchanged.
    EXPECT_EQ(data.implementations[kAbsentImpl], (std::vector<uint8>{1, 2, 3}));
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

struct LoadCase {
    const char* name;
    std::vector<uint8> stored;
    ErrorCode readerFailure;
    const char* error;
};

TEST_F(SessionDataTest, AReaderThatFailsIsNamed) {
    // Each case stores bytes for StoredWord, whose ID the messages give as 0x9A52. Two bytes are
    // too few for its four-byte word, and five leave one unread. With four bytes, a reader failure
    // of 9 is reported as the pending error. After each throw the global error is back to
    // kSuccess.
    const std::vector<LoadCase> cases{
        {"too short",
         {1, 2},
         kSuccess,
         "session data of implementation 0x9A52: reading it left error 512 pending (it read past the end of "
         "its data)"},
        {"too long",
         {1, 2, 3, 4, 5},
         kSuccess,
         "session data of implementation 0x9A52: its reader left 1 of 5 bytes unread"},
        {"refused",
         {1, 2, 3, 4},
         9,
         "session data of implementation 0x9A52: reading it left error 9 pending"},
    };
    for (const LoadCase& each : cases) {
        SCOPED_TRACE(each.name);
        // sFailure is static, so each case sets it before loading.
        StoredWord::sFailure = each.readerFailure;
        host::SessionData data;
        data.implementations[kStoredWordImpl] = each.stored;
        EXPECT_EQ(ErrorOf([&] { host::LoadSessionData(TheHost(), data); }), each.error);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    }
}

TEST_F(SessionDataTest, AWriterThatFailsIsNamed) {
    // The writer fails with 9 even though data starts empty, because saving asks the workspace's
    // StoredWord for its bytes.
    StoredWord::sFailure = 9;
    host::SessionData data;
    EXPECT_EQ(ErrorOf([&] { host::SaveSessionData(TheHost(), data); }),
              "session data of implementation 0x9A52: writing it left error 9 pending");
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
}

TEST_F(SessionDataTest, WithoutASessionThereIsNoSessionData) {
    // Saving and loading both need a session and name its absence.
    TheHost().EndSession();
    host::SessionData data;
    EXPECT_THAT(ErrorOf([&] { host::SaveSessionData(TheHost(), data); }), HasSubstr("there is no session"));
    EXPECT_THAT(ErrorOf([&] { host::LoadSessionData(TheHost(), data); }), HasSubstr("there is no session"));
}

// Joins byte parts in order to build expected files.
std::vector<uint8> Concatenated(std::initializer_list<std::vector<uint8>> iParts) {
    std::vector<uint8> bytes;
    for (const auto& part : iParts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The start of a version 2 file: the four letters, then the version as two bytes, high first.
const std::vector<uint8> kStart{'Q', 'S', 'E', 'S', 0, 2};
// The first format, which holds no widget data.
const std::vector<uint8> kVersion1Start{'Q', 'S', 'E', 'S', 0, 1};

TEST_F(SessionDataTest, TheFileFormHoldsEachEntryWithItsIDAndSize) {
    host::SessionData data;
    data.implementations[ImplementationID{0x81C24}] = {7, 8};
    data.implementations[ImplementationID{0x100}] = {};
    data.widgets[{WidgetID{0x81C21}, WidgetID{0x81C43}, ImplementationID{0x81C52}}] = {5};
    const std::vector<uint8> bytes = host::SessionDataToBytes(data);
    // The start comes first, then a four-byte entry count. Each entry is a four-byte ID, a
    // four-byte size and its bytes, ordered by ID, so 0x100 comes first though it was added
    // second. Then comes a widget entry count, with each widget entry as panel, widget and
    // implementation IDs, a size and its bytes. 0x81C24 is written as 0, 8, 0x1C, 0x24.
    EXPECT_EQ(bytes, Concatenated({kStart,
                                   {0, 0, 0, 2},
                                   {0, 0, 1, 0, 0, 0, 0, 0},
                                   {0, 8, 0x1C, 0x24, 0, 0, 0, 2, 7, 8},
                                   {0, 0, 0, 1},
                                   {0, 8, 0x1C, 0x21, 0, 8, 0x1C, 0x43, 0, 8, 0x1C, 0x52, 0, 0, 0, 1, 5}}));
    // Reading the bytes back gives the same data. "f" is the name used in error messages.
    EXPECT_EQ(host::SessionDataFromBytes(bytes, "f"), data);
}

TEST_F(SessionDataTest, AFileOfTheFirstFormatHoldsNoWidgetData) {
    host::SessionData data;
    data.implementations[ImplementationID{0x81C24}] = {7, 8};
    // A version 1 file stops after the implementation entries and reads with no widget data.
    EXPECT_EQ(host::SessionDataFromBytes(
                  Concatenated({kVersion1Start, {0, 0, 0, 1}, {0, 8, 0x1C, 0x24, 0, 0, 0, 2, 7, 8}}), "f"),
              data);
}

struct DamagedSessionFileCase {
    const char* name;
    std::vector<uint8> bytes;
    const char* error;
};

TEST_F(SessionDataTest, ADamagedFileIsRefusedNamingTheByte) {
    const std::vector<uint8> widgetKey{0, 8, 0x1C, 0x21, 0, 8, 0x1C, 0x43, 0, 8, 0x1C, 0x52};
    // The version is at byte 4, the entry count at 6 and the entries from 10, each an ID then a
    // size, 8 bytes when empty, so a second entry starts at 18. The widget count follows the
    // entries. With no entries it is at 10, and widget entries start at 14: panel at 14, widget at
    // 18, implementation at 22 and size at 26, so a second empty one starts at 30. Errors about a
    // whole entry name its start, and errors about a field name that field.
    const std::vector<DamagedSessionFileCase> cases{
        {"empty", {}, "f: byte 0: this is no session file (it does not begin with \"QSES\")"},
        {"another start",
         {'Q', 'S', 'E', 'X', 0, 1, 0, 0, 0, 0},
         "f: byte 0: this is no session file (it does not begin with \"QSES\")"},
        {"no version",
         {'Q', 'S', 'E', 'S', 0},
         "f: byte 4: the format version runs past the end of the file"},
        {"a later version",
         {'Q', 'S', 'E', 'S', 0, 3, 0, 0, 0, 0},
         "f: byte 4: the session file has format version 3, this host reads versions 1 and 2"},
        {"no count", kStart, "f: byte 6: the count of entries runs past the end of the file"},
        {"a count beyond the entries", Concatenated({kStart, {0xFF, 0xFF, 0xFF, 0xFF}}),
         "f: byte 10: entry 0 (its implementation ID) runs past the end of the file"},
        {"an entry without its size", Concatenated({kStart, {0, 0, 0, 1, 0, 8, 0x1C, 0x24, 0, 0}}),
         "f: byte 14: entry 0 (its count of bytes) runs past the end of the file"},
        {"an entry beyond the file", Concatenated({kStart, {0, 0, 0, 1, 0, 8, 0x1C, 0x24, 0x7F, 0, 0, 0, 1}}),
         "f: byte 10: entry 0 (implementation 0x81C24) has 2130706432 bytes, the file only 1 more"},
        {"an implementation twice",
         Concatenated({kStart, {0, 0, 0, 2, 0, 8, 0x1C, 0x24, 0, 0, 0, 0, 0, 8, 0x1C, 0x24, 0, 0, 0, 0}}),
         "f: byte 18: entry 1 gives implementation 0x81C24 a second time"},
        {"no count of widget entries", Concatenated({kStart, {0, 0, 0, 0}}),
         "f: byte 10: the count of widget entries runs past the end of the file"},
        {"a widget entry cut short", Concatenated({kStart, {0, 0, 0, 0, 0, 0, 0, 1, 0, 8, 0x1C, 0x21, 0, 8}}),
         "f: byte 18: widget entry 0 (its widget) runs past the end of the file"},
        {"a widget entry beyond the file",
         Concatenated({kStart, {0, 0, 0, 0, 0, 0, 0, 1}, widgetKey, {0, 0, 0, 9, 1}}),
         "f: byte 14: widget entry 0 (panel 0x81C21 widget 0x81C43 implementation 0x81C52) has 9 bytes, the "
         "file only 1 more"},
        {"a widget entry twice",
         Concatenated({kStart, {0, 0, 0, 0, 0, 0, 0, 2}, widgetKey, {0, 0, 0, 0}, widgetKey, {0, 0, 0, 0}}),
         "f: byte 30: widget entry 1 (panel 0x81C21 widget 0x81C43 implementation 0x81C52) is given a second "
         "time"},
        {"bytes after the last entry", Concatenated({kStart, {0, 0, 0, 0, 0, 0, 0, 0, 9}}),
         "f: byte 14: 1 bytes follow the last entry"},
        {"bytes after the last entry of the first format", Concatenated({kVersion1Start, {0, 0, 0, 0, 9}}),
         "f: byte 10: 1 bytes follow the last entry"},
    };
    // A count of 0xFFFFFFFF is not refused up front. Reading stops at the first entry that runs
    // out, and 0x7F000000 as a size reads as 2130706432.
    for (const DamagedSessionFileCase& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(ErrorOf([&] { host::SessionDataFromBytes(each.bytes, "f"); }), each.error);
    }
}

class SessionFileTest : public SessionDataTest {
protected:
    void SetUp() override {
        SessionDataTest::SetUp();
        // The folder name joins the run's random seed and the test's name so tests and runs do not
        // share a folder.
        mFolder = std::filesystem::temp_directory_path() /
                  ("quillary-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        std::filesystem::remove_all(mFolder);
        SessionDataTest::TearDown();
    }

    std::filesystem::path mFolder;
};

TEST_F(SessionFileTest, AWrittenFileReadsBack) {
    const std::string path = (mFolder / "session.qses").string();
    host::SessionData data;
    data.implementations[ImplementationID{0x81C24}] = {7, 8};
    host::WriteSessionFile(path, data);
    EXPECT_EQ(host::ReadSessionFile(path), data);
    // Exactly one entry is in the folder, so writing leaves no other file beside session.qses.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), {}), 1);
}

TEST_F(SessionFileTest, AFileThatCannotBeReadOrWrittenIsNamed) {
    const std::string missing = (mFolder / "missing.qses").string();
    EXPECT_THAT(ErrorOf([&] { host::ReadSessionFile(missing); }),
                HasSubstr(missing + ": the session file cannot be read"));
    // A folder given as the file cannot be read either.
    EXPECT_THAT(ErrorOf([&] { host::ReadSessionFile(mFolder.string()); }),
                HasSubstr(mFolder.string() + ": the session file cannot be read"));
    const std::string unwritable = (mFolder / "no-folder" / "session.qses").string();
    EXPECT_THAT(ErrorOf([&] { host::WriteSessionFile(unwritable, host::SessionData()); }),
                HasSubstr(unwritable + ": the session file cannot be written"));

    const std::string damaged = (mFolder / "damaged.qses").string();
    // The file holds only the four letters, so it stops where the version should be.
    std::ofstream(damaged) << "QSES";
    EXPECT_EQ(ErrorOf([&] { host::ReadSessionFile(damaged); }),
              damaged + ": byte 4: the format version runs past the end of the file");
}

} // namespace
