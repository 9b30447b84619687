/*
 * Checks the host's Windows file calls against a temporary root. In that root, drive C: is the
 * folder "C" and share \\server\share is "UNC/server/share": C:\A\file.txt is C/A/file.txt below
 * the root. Each test starts from FileTree. The table-driven suites give each case a name, Windows
 * paths and the expected last error, then check through mRoot what changed on disk and what did
 * not. The sharing cases hold one handle open while a second call runs. The link cases pair every
 * creating call with every link route and expect nothing to appear outside the root.
 */
#include "runtime/win/WinFileSystemRoot.h"
#include "sdk/files/StreamUtil.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include "tests/support/TempFileSystemRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

namespace {

// The tree every case starts from.
class FileTree : public testing::Test {
protected:
    // gtest builds the fixture anew for each test, so every case starts from these files, the
    // empty folder Sub, and the share.
    FileTree() {
        mRoot.WriteFile("C/A/file.txt", "data");
        mRoot.WriteFile("C/A/other.txt", "other");
        mRoot.WriteFile("C/A/readonly.txt", "locked");
        mRoot.SetReadOnly("C/A/readonly.txt");
        mRoot.MakeFolder("C/A/Sub");
        mRoot.MakeFolder("UNC/server/share");
    }

    // The host-side view of the tree. Its paths use "/" and begin with the drive letter's folder
    // or "UNC".
    TempFileSystemRoot mRoot;
};

// Reduces a BOOL result to one DWORD, so that a table can give a single expected value for success
// and failure alike. The last error is read only when the call failed.
DWORD ErrorOf(BOOL iResult) {
    return iResult ? ERROR_SUCCESS : GetLastError();
}

// gtest uses the case's name as the test-name suffix. Names must be unique and contain only
// letters, digits and underscores.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& iInfo) {
    return iInfo.param.name;
}

// --- GetFileAttributesW

struct AttributesCase {
    const char* name;
    const char16_t* path;
    DWORD attributes;
    DWORD error;
};

class GetFileAttributesTest : public FileTree, public testing::WithParamInterface<AttributesCase> {};

TEST_P(GetFileAttributesTest, AnswersAttributesOrTheError) {
    const AttributesCase& test = GetParam();
    // With the error reset first, a success case also proves that the call left the last error at
    // ERROR_SUCCESS.
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(GetFileAttributesW(test.path), test.attributes);
    EXPECT_EQ(GetLastError(), test.error);
}

// A trailing separator, a drive root and a share root all answer FILE_ATTRIBUTE_DIRECTORY. A
// missing last name gives ERROR_FILE_NOT_FOUND. A missing folder, drive or share, or a file used
// as a folder, gives ERROR_PATH_NOT_FOUND. A ".." that climbs above the drive gives
// ERROR_ACCESS_DENIED.
const AttributesCase kAttributesCases[] = {
    {"File", u"C:\\A\\file.txt", FILE_ATTRIBUTE_NORMAL, ERROR_SUCCESS},
    {"ReadOnlyFile", u"C:\\A\\readonly.txt", FILE_ATTRIBUTE_READONLY, ERROR_SUCCESS},
    {"Folder", u"C:\\A", FILE_ATTRIBUTE_DIRECTORY, ERROR_SUCCESS},
    {"FolderWithSeparator", u"C:\\A\\", FILE_ATTRIBUTE_DIRECTORY, ERROR_SUCCESS},
    {"Drive", u"C:\\", FILE_ATTRIBUTE_DIRECTORY, ERROR_SUCCESS},
    {"Share", u"\\\\server\\share\\", FILE_ATTRIBUTE_DIRECTORY, ERROR_SUCCESS},
    {"MissingFile", u"C:\\A\\missing.txt", INVALID_FILE_ATTRIBUTES, ERROR_FILE_NOT_FOUND},
    {"MissingFolder", u"C:\\Missing\\x.txt", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    {"FileAsFolder", u"C:\\A\\file.txt\\x", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    {"MissingDrive", u"Z:\\", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    {"FileOnMissingDrive", u"Z:\\x", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    {"MissingShare", u"\\\\server\\other", INVALID_FILE_ATTRIBUTES, ERROR_PATH_NOT_FOUND},
    {"EscapingPath", u"C:\\..\\..\\etc", INVALID_FILE_ATTRIBUTES, ERROR_ACCESS_DENIED},
    {"NullPath", nullptr, INVALID_FILE_ATTRIBUTES, ERROR_INVALID_PARAMETER},
};

INSTANTIATE_TEST_SUITE_P(Files, GetFileAttributesTest, testing::ValuesIn(kAttributesCases),
                         CaseName<AttributesCase>);

// --- CopyFileW

struct CopyCase {
    const char* name;
    const char16_t* from;
    const char16_t* to;
    BOOL failIfExists;
    DWORD error;
    // Where the copy lands (on success), below the root.
    const char* copyHost;
};

class CopyFileTest : public FileTree, public testing::WithParamInterface<CopyCase> {};

// After every case, all three original files must keep their content, so a refused copy cannot
// have overwritten one. copyHost is read only when the copy succeeded.
TEST_P(CopyFileTest, CopiesOrLeavesTheTargetAlone) {
    const CopyCase& test = GetParam();
    EXPECT_EQ(ErrorOf(CopyFileW(test.from, test.to, test.failIfExists)), test.error);
    if (test.error == ERROR_SUCCESS) {
        EXPECT_EQ(mRoot.ReadFile(test.copyHost), "data");
    }
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"), "other");
    EXPECT_EQ(mRoot.ReadFile("C/A/readonly.txt"), "locked");
}

// "OntoItself" uses a lower-case drive and forward slashes, so the call must see both paths as the
// same file and refuse. "ToNetworkShare" succeeds even with failIfExists TRUE, because the target
// is new. A read-only file, a folder or a drive as target gives ERROR_ACCESS_DENIED.
const CopyCase kCopyCases[] = {
    {"ToNewName", u"C:\\A\\file.txt", u"C:\\A\\Sub\\copy.txt", FALSE, ERROR_SUCCESS, "C/A/Sub/copy.txt"},
    {"ToNetworkShare", u"C:\\A\\file.txt", u"\\\\server\\share\\copy.txt", TRUE, ERROR_SUCCESS,
     "UNC/server/share/copy.txt"},
    {"FailIfExists", u"C:\\A\\file.txt", u"C:\\A\\other.txt", TRUE, ERROR_FILE_EXISTS, ""},
    {"OntoReadOnlyFile", u"C:\\A\\file.txt", u"C:\\A\\readonly.txt", FALSE, ERROR_ACCESS_DENIED, ""},
    {"OntoFolder", u"C:\\A\\file.txt", u"C:\\A\\Sub", FALSE, ERROR_ACCESS_DENIED, ""},
    {"OntoDrive", u"C:\\A\\file.txt", u"C:\\", FALSE, ERROR_ACCESS_DENIED, ""},
    {"OntoItself", u"C:\\A\\file.txt", u"c:/A/file.txt", FALSE, ERROR_SHARING_VIOLATION, ""},
    {"MissingSource", u"C:\\A\\missing.txt", u"C:\\A\\copy.txt", FALSE, ERROR_FILE_NOT_FOUND, ""},
    {"SourceInMissingFolder", u"C:\\Missing\\x.txt", u"C:\\A\\copy.txt", FALSE, ERROR_PATH_NOT_FOUND, ""},
    {"FolderAsSource", u"C:\\A\\Sub", u"C:\\A\\copy.txt", FALSE, ERROR_ACCESS_DENIED, ""},
    {"TargetFolderMissing", u"C:\\A\\file.txt", u"C:\\Missing\\copy.txt", FALSE, ERROR_PATH_NOT_FOUND, ""},
    {"TargetEscapes", u"C:\\A\\file.txt", u"C:\\..\\copy.txt", FALSE, ERROR_ACCESS_DENIED, ""},
    {"NullTarget", u"C:\\A\\file.txt", nullptr, FALSE, ERROR_INVALID_PARAMETER, ""},
};

INSTANTIATE_TEST_SUITE_P(Files, CopyFileTest, testing::ValuesIn(kCopyCases), CaseName<CopyCase>);

TEST_F(FileTree, CopyOverwritesAnExistingFileWhenAllowed) {
    ASSERT_TRUE(CopyFileW(u"C:\\A\\file.txt", u"C:\\A\\other.txt", FALSE));
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"), "data");
}

// A write time 48 hours old cannot match a time stamped when the copy is made. Equal times
// therefore prove that the copy kept the source's time.
TEST_F(FileTree, CopyKeepsReadOnlyAttributeAndModificationTime) {
    const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(mRoot.HostPath("C/A/readonly.txt"), time);

    ASSERT_TRUE(CopyFileW(u"C:\\A\\readonly.txt", u"C:\\A\\copy.txt", TRUE));
    // The copy carries exactly the read-only attribute over.
    EXPECT_EQ(GetFileAttributesW(u"C:\\A\\copy.txt"), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(std::filesystem::last_write_time(mRoot.HostPath("C/A/copy.txt")), time);
}

// --- MoveFileW, MoveFileExW

struct MoveCase {
    const char* name;
    const char16_t* from;
    const char16_t* to;
    DWORD flags;
    DWORD error;
    // Below the root: the source's place, and where it is after a move.
    const char* sourceHost;
    const char* targetHost;
};

class MoveFileTest : public FileTree, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveFileTest, MovesOrLeavesBothAlone) {
    const MoveCase& test = GetParam();
    // Reads the content before the call, since a successful move removes the source.
    const std::string content = mRoot.ReadFile(test.sourceHost);
    EXPECT_EQ(ErrorOf(MoveFileExW(test.from, test.to, test.flags)), test.error);
    if (test.error == ERROR_SUCCESS) {
        // The source must be gone after a move, except in "OntoItself", where source and target
        // are one path. On failure the source must be unchanged. other.txt keeps "other" unless it
        // was the target; an empty targetHost never matches.
        EXPECT_EQ(mRoot.Exists(test.sourceHost), std::string(test.sourceHost) == test.targetHost);
        EXPECT_EQ(mRoot.ReadFile(test.targetHost), content);
    } else {
        EXPECT_EQ(mRoot.ReadFile(test.sourceHost), content);
    }
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"),
              test.targetHost == std::string("C/A/other.txt") ? content : "other");
}

constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING;
// Neither flag lets the move replace an existing name, so "ExistingTarget" is refused with
// ERROR_ALREADY_EXISTS.
constexpr DWORD kCopyWriteThrough = MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH;

// The failure cases name C/A/file.txt as sourceHost even when the source path differs, so the test
// checks that file.txt stays untouched. A read-only file moves freely, but it refuses to be
// replaced. An unaccepted flag value is refused with ERROR_INVALID_PARAMETER.
const MoveCase kMoveCases[] = {
    {"ToNewName", u"C:\\A\\file.txt", u"C:\\A\\Sub\\moved.txt", kCopyWriteThrough, ERROR_SUCCESS,
     "C/A/file.txt", "C/A/Sub/moved.txt"},
    {"ReadOnlyFileMoves", u"C:\\A\\readonly.txt", u"C:\\A\\Sub\\ro.txt", 0, ERROR_SUCCESS, "C/A/readonly.txt",
     "C/A/Sub/ro.txt"},
    {"OntoItself", u"C:\\A\\file.txt", u"C:\\A\\file.txt", 0, ERROR_SUCCESS, "C/A/file.txt", "C/A/file.txt"},
    {"ReplaceExisting", u"C:\\A\\file.txt", u"C:\\A\\other.txt", kReplace, ERROR_SUCCESS, "C/A/file.txt",
     "C/A/other.txt"},
    {"ExistingTarget", u"C:\\A\\file.txt", u"C:\\A\\other.txt", kCopyWriteThrough, ERROR_ALREADY_EXISTS,
     "C/A/file.txt", ""},
    {"ReplaceReadOnly", u"C:\\A\\file.txt", u"C:\\A\\readonly.txt", kReplace, ERROR_ACCESS_DENIED,
     "C/A/file.txt", ""},
    {"ReplaceFolder", u"C:\\A\\file.txt", u"C:\\A\\Sub", kReplace, ERROR_ACCESS_DENIED, "C/A/file.txt", ""},
    {"MissingSource", u"C:\\A\\missing.txt", u"C:\\A\\x.txt", 0, ERROR_FILE_NOT_FOUND, "C/A/file.txt", ""},
    {"TargetFolderMissing", u"C:\\A\\file.txt", u"C:\\Missing\\x.txt", 0, ERROR_PATH_NOT_FOUND,
     "C/A/file.txt", ""},
    {"UnknownFlag", u"C:\\A\\file.txt", u"C:\\A\\x.txt", 0x4, ERROR_INVALID_PARAMETER, "C/A/file.txt", ""},
    {"DriveAsSource", u"C:\\", u"C:\\A\\x", 0, ERROR_ACCESS_DENIED, "C/A/file.txt", ""},
    {"TargetEscapes", u"C:\\A\\file.txt", u"C:\\A\\..\\..\\x.txt", 0, ERROR_ACCESS_DENIED, "C/A/file.txt",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Files, MoveFileTest, testing::ValuesIn(kMoveCases), CaseName<MoveCase>);

// MoveFileW passes no flags, so it refuses an existing target. The case also shows that it moves a
// whole folder, Sub, to a new place at the drive's top.
TEST_F(FileTree, MoveFileRefusesAnExistingTargetAndMovesFolders) {
    EXPECT_EQ(ErrorOf(MoveFileW(u"C:\\A\\file.txt", u"C:\\A\\other.txt")), ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(MoveFileW(u"C:\\A\\Sub", u"C:\\Moved"));
    EXPECT_TRUE(mRoot.Exists("C/Moved"));
    EXPECT_FALSE(mRoot.Exists("C/A/Sub"));
}

// --- DeleteFileW

struct DeleteCase {
    const char* name;
    const char16_t* path;
    DWORD error;
};

class DeleteFileTest : public FileTree, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteFileTest, DeletesOnlyWhatItMay) {
    const DeleteCase& test = GetParam();
    EXPECT_EQ(ErrorOf(DeleteFileW(test.path)), test.error);
    // file.txt must be gone exactly when the call succeeded. The read-only file and Sub must
    // survive every case.
    EXPECT_EQ(mRoot.Exists("C/A/file.txt"), test.error != ERROR_SUCCESS);
    EXPECT_TRUE(mRoot.Exists("C/A/readonly.txt"));
    EXPECT_TRUE(mRoot.Exists("C/A/Sub"));
}

// Folders, read-only files and drive roots are refused with ERROR_ACCESS_DENIED rather than
// removed. A path climbing out of the root is refused the same way.
const DeleteCase kDeleteCases[] = {
    {"File", u"C:\\A\\file.txt", ERROR_SUCCESS},
    {"MissingFile", u"C:\\A\\missing.txt", ERROR_FILE_NOT_FOUND},
    {"MissingFolder", u"C:\\Missing\\x.txt", ERROR_PATH_NOT_FOUND},
    {"Folder", u"C:\\A\\Sub", ERROR_ACCESS_DENIED},
    {"ReadOnlyFile", u"C:\\A\\readonly.txt", ERROR_ACCESS_DENIED},
    {"Drive", u"C:\\", ERROR_ACCESS_DENIED},
    {"EscapingPath", u"C:\\A\\..\\..\\..\\x", ERROR_ACCESS_DENIED},
};

INSTANTIATE_TEST_SUITE_P(Files, DeleteFileTest, testing::ValuesIn(kDeleteCases), CaseName<DeleteCase>);

// --- CreateDirectoryW

struct CreateDirectoryCase {
    const char* name;
    const char16_t* path;
    DWORD error;
    // On success, the new folder below the root.
    const char* createdHost;
};

class CreateDirectoryTest : public FileTree, public testing::WithParamInterface<CreateDirectoryCase> {};

TEST_P(CreateDirectoryTest, CreatesOneFolder) {
    const CreateDirectoryCase& test = GetParam();
    EXPECT_EQ(ErrorOf(CreateDirectoryW(test.path, nullptr)), test.error);
    // Only the success cases name a created folder; for the others createdHost is empty and not
    // read.
    if (test.error == ERROR_SUCCESS) {
        EXPECT_TRUE(std::filesystem::is_directory(mRoot.HostPath(test.createdHost)));
    }
}

// Only the last name is created: a missing parent gives ERROR_PATH_NOT_FOUND. Any existing name,
// whether file, folder, drive or share, gives ERROR_ALREADY_EXISTS. A server name with no share is
// ERROR_INVALID_NAME rather than a missing path.
const CreateDirectoryCase kCreateDirectoryCases[] = {
    {"NewFolder", u"C:\\A\\New", ERROR_SUCCESS, "C/A/New"},
    {"NewFolderWithSeparator", u"C:\\A\\New\\", ERROR_SUCCESS, "C/A/New"},
    {"OnShare", u"\\\\server\\share\\New", ERROR_SUCCESS, "UNC/server/share/New"},
    {"ExistingFolder", u"C:\\A\\Sub", ERROR_ALREADY_EXISTS, ""},
    {"ExistingFile", u"C:\\A\\file.txt", ERROR_ALREADY_EXISTS, ""},
    {"MissingParent", u"C:\\Missing\\New", ERROR_PATH_NOT_FOUND, ""},
    {"ExistingDrive", u"C:\\", ERROR_ALREADY_EXISTS, ""},
    {"MissingDrive", u"Z:\\", ERROR_PATH_NOT_FOUND, ""},
    {"ExistingShare", u"\\\\server\\share", ERROR_ALREADY_EXISTS, ""},
    {"MissingShare", u"\\\\server\\other", ERROR_PATH_NOT_FOUND, ""},
    {"ServerOnly", u"\\\\server", ERROR_INVALID_NAME, ""},
    {"Escaping", u"C:\\..\\New", ERROR_ACCESS_DENIED, ""},
    {"NullPath", nullptr, ERROR_INVALID_PARAMETER, ""},
};

INSTANTIATE_TEST_SUITE_P(Folders, CreateDirectoryTest, testing::ValuesIn(kCreateDirectoryCases),
                         CaseName<CreateDirectoryCase>);

// --- CreateFileW, CloseHandle

constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

struct CreateFileCase {
    const char* name;
    const char16_t* path;
    DWORD access;
    DWORD disposition;
    // The last error after the call, also on success.
    DWORD error;
};

class CreateFileTest : public FileTree, public testing::WithParamInterface<CreateFileCase> {};

TEST_P(CreateFileTest, OpensOrAnswersTheError) {
    const CreateFileCase& test = GetParam();
    // The last error starts as ERROR_INVALID_HANDLE, so each success case proves that the call
    // itself set ERROR_SUCCESS.
    SetLastError(ERROR_INVALID_HANDLE);
    const HANDLE handle =
        CreateFileW(test.path, test.access, 0, nullptr, test.disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Read before CloseHandle runs, since CloseHandle may change the last error.
    const DWORD error = GetLastError();
    const bool opened = handle != INVALID_HANDLE_VALUE;
    if (opened) {
        EXPECT_TRUE(CloseHandle(handle));
    }
    EXPECT_EQ(error, test.error);
    // A handle must come back exactly when the expected error is ERROR_SUCCESS or
    // ERROR_ALREADY_EXISTS. ERROR_ALREADY_EXISTS is what OPEN_ALWAYS and CREATE_ALWAYS report when
    // they open an existing file.
    EXPECT_EQ(opened, test.error == ERROR_SUCCESS || test.error == ERROR_ALREADY_EXISTS);
}

// Write access to the read-only file is refused, and TRUNCATE_EXISTING without GENERIC_WRITE is an
// invalid parameter. Folders and drive roots cannot be opened as files. Dispositions 0 and 6 lie
// outside the five defined ones and are refused.
const CreateFileCase kCreateFileCases[] = {
    {"OpenExisting", u"C:\\A\\file.txt", kReadWrite, OPEN_EXISTING, ERROR_SUCCESS},
    {"OpenReadOnlyForReading", u"C:\\A\\readonly.txt", GENERIC_READ, OPEN_EXISTING, ERROR_SUCCESS},
    {"OpenReadOnlyForWriting", u"C:\\A\\readonly.txt", kReadWrite, OPEN_EXISTING, ERROR_ACCESS_DENIED},
    {"TruncateReadOnly", u"C:\\A\\readonly.txt", GENERIC_WRITE, TRUNCATE_EXISTING, ERROR_ACCESS_DENIED},
    {"OpenMissing", u"C:\\A\\missing.txt", GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND},
    {"OpenInMissingFolder", u"C:\\Missing\\x.txt", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
    {"CreateInMissingFolder", u"C:\\Missing\\x.txt", GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
    {"OpenFolder", u"C:\\A\\Sub", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
    {"OpenDrive", u"C:\\", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
    {"CreateNew", u"C:\\A\\new.txt", GENERIC_WRITE, CREATE_NEW, ERROR_SUCCESS},
    {"CreateNewExisting", u"C:\\A\\file.txt", GENERIC_WRITE, CREATE_NEW, ERROR_FILE_EXISTS},
    {"OpenAlwaysExisting", u"C:\\A\\file.txt", GENERIC_READ, OPEN_ALWAYS, ERROR_ALREADY_EXISTS},
    {"OpenAlwaysNew", u"C:\\A\\new.txt", GENERIC_READ, OPEN_ALWAYS, ERROR_SUCCESS},
    {"CreateAlwaysExisting", u"C:\\A\\file.txt", GENERIC_WRITE, CREATE_ALWAYS, ERROR_ALREADY_EXISTS},
    {"TruncateWithoutWriteAccess", u"C:\\A\\file.txt", GENERIC_READ, TRUNCATE_EXISTING,
     ERROR_INVALID_PARAMETER},
    {"UnknownDisposition", u"C:\\A\\file.txt", GENERIC_READ, 6, ERROR_INVALID_PARAMETER},
    {"NoDisposition", u"C:\\A\\file.txt", GENERIC_READ, 0, ERROR_INVALID_PARAMETER},
    {"NullPath", nullptr, GENERIC_READ, OPEN_EXISTING, ERROR_INVALID_PARAMETER},
};

INSTANTIATE_TEST_SUITE_P(Files, CreateFileTest, testing::ValuesIn(kCreateFileCases),
                         CaseName<CreateFileCase>);

// Opening an existing file with write access leaves its content; only CREATE_ALWAYS empties it.
TEST_F(FileTree, CreateFileTruncatesOnlyWhenAsked) {
    HANDLE handle = CreateFileW(u"C:\\A\\file.txt", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    CloseHandle(handle);
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");

    handle = CreateFileW(u"C:\\A\\file.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    CloseHandle(handle);
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "");
}

// 0x8 lies outside FILE_SHARE_READ, FILE_SHARE_WRITE and FILE_SHARE_DELETE, so the share mode is
// refused.
TEST_F(FileTree, CreateFileRefusesAnUnknownShareMode) {
    EXPECT_EQ(CreateFileW(u"C:\\A\\file.txt", GENERIC_READ, 0x8, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(FileTree, CloseHandleRefusesWhatIsNoOpenHandle) {
    const HANDLE handle =
        CreateFileW(u"C:\\A\\file.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_TRUE(CloseHandle(handle));
    // A handle that has already been closed is no longer open. INVALID_HANDLE_VALUE and null never
    // were open handles. All three give ERROR_INVALID_HANDLE.
    EXPECT_EQ(ErrorOf(CloseHandle(handle)), ERROR_INVALID_HANDLE);
    EXPECT_EQ(ErrorOf(CloseHandle(INVALID_HANDLE_VALUE)), ERROR_INVALID_HANDLE);
    EXPECT_EQ(ErrorOf(CloseHandle(nullptr)), ERROR_INVALID_HANDLE);
}

// --- Sharing: a second call on C:\A\file.txt while a handle of it is open.

DWORD OpenForReading() {
    // A second opener that asks only to read and lets others only read. Its answer is the open's
    // error, or the result of closing the handle.
    const HANDLE handle =
        CreateFileW(u"C:\\A\\file.txt", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? GetLastError() : ErrorOf(CloseHandle(handle));
}

DWORD OpenForWriting() {
    // Asks to write while sharing reading and writing. It is refused only when the held handle's
    // share mode leaves writing out.
    const HANDLE handle = CreateFileW(u"C:\\A\\file.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr);
    return handle == INVALID_HANDLE_VALUE ? GetLastError() : ErrorOf(CloseHandle(handle));
}

DWORD Delete() {
    return ErrorOf(DeleteFileW(u"C:\\A\\file.txt"));
}

DWORD Move() {
    return ErrorOf(MoveFileW(u"C:\\A\\file.txt", u"C:\\A\\moved.txt"));
}

DWORD CopyFrom() {
    return ErrorOf(CopyFileW(u"C:\\A\\file.txt", u"C:\\A\\copy.txt", FALSE));
}

DWORD CopyOnto() {
    return ErrorOf(CopyFileW(u"C:\\A\\other.txt", u"C:\\A\\file.txt", FALSE));
}

struct SharingCase {
    const char* name;
    DWORD openAccess;
    DWORD openShare;
    DWORD (*secondCall)();
    DWORD error;
};

class SharingTest : public FileTree, public testing::WithParamInterface<SharingCase> {};

// Once the held handle is closed, a refused second call must succeed, which shows that the handle
// alone caused the refusal. Succeeding calls are not repeated, since a delete or move has already
// removed the file.
TEST_P(SharingTest, OpenHandleDecidesUntilClosed) {
    const SharingCase& test = GetParam();
    const HANDLE handle =
        CreateFileW(u"C:\\A\\file.txt", test.openAccess, test.openShare, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_EQ(test.secondCall(), test.error);
    ASSERT_TRUE(CloseHandle(handle));
    if (test.error != ERROR_SUCCESS) {
        EXPECT_EQ(test.secondCall(), ERROR_SUCCESS);
    }
}

// Each opener must share every access the other already holds. A writer that shares both still
// refuses a reader that shares only reading. Delete needs FILE_SHARE_DELETE on the held handle.
// Copying from the file needs read sharing, and copying onto it needs write sharing.
const SharingCase kSharingCases[] = {
    {"ExclusiveRefusesReading", kReadWrite, 0, OpenForReading, ERROR_SHARING_VIOLATION},
    {"SharedReadingAllowsReading", GENERIC_READ, FILE_SHARE_READ, OpenForReading, ERROR_SUCCESS},
    {"SharedReadingRefusesWriting", GENERIC_READ, FILE_SHARE_READ, OpenForWriting, ERROR_SHARING_VIOLATION},
    {"WriterRefusesReaderThatDoesNotShareWriting", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
     OpenForReading, ERROR_SHARING_VIOLATION},
    {"ExclusiveRefusesDelete", kReadWrite, 0, Delete, ERROR_SHARING_VIOLATION},
    {"SharedDeleteAllowsDelete", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, Delete, ERROR_SUCCESS},
    {"ExclusiveRefusesMove", kReadWrite, 0, Move, ERROR_SHARING_VIOLATION},
    {"ExclusiveRefusesCopyFrom", kReadWrite, 0, CopyFrom, ERROR_SHARING_VIOLATION},
    {"SharedReadingAllowsCopyFrom", GENERIC_READ, FILE_SHARE_READ, CopyFrom, ERROR_SUCCESS},
    {"SharedReadingRefusesCopyOnto", GENERIC_READ, FILE_SHARE_READ, CopyOnto, ERROR_SHARING_VIOLATION},
};

INSTANTIATE_TEST_SUITE_P(Files, SharingTest, testing::ValuesIn(kSharingCases), CaseName<SharingCase>);

// --- Links: every call that creates or writes, through links that lead out of the root, in a loop, or
// to a missing file inside it.

struct LinkRoute {
    const char* name;
    const char16_t* path;
    // What the path maps to; ERROR_SUCCESS for the link inside the root, whose answer is the call's own.
    DWORD error;
};

// C:\dang_in leads to C:\A\target.txt, which is missing.
const LinkRoute kLinkRoutes[] = {
    {"DanglingLinkOut", u"C:\\dang_out", ERROR_ACCESS_DENIED},
    {"LinkChainOut", u"C:\\chain", ERROR_ACCESS_DENIED},
    {"LinkLoop", u"C:\\loop_a", ERROR_CANT_RESOLVE_FILENAME},
    {"LinkInsideToMissingFile", u"C:\\dang_in", ERROR_SUCCESS},
};

struct CreatingCall {
    const char* name;
    // Each call takes the route's path and answers a Windows error, or kNoStream for the stream.
    DWORD (*call)(const char16_t* iPath);
    // A stream answers only whether it opened.
    bool tellsWindowsError;
    // Through C:\dang_in: the answer, and whether C:\A\target.txt is made.
    DWORD errorInside;
    bool createsTarget;
};

// Opens with write access and no sharing, using the given disposition. It closes any handle it
// gets and answers ERROR_SUCCESS, or the open's error.
DWORD OpenFile(const char16_t* iPath, DWORD iDisposition) {
    const HANDLE handle = CreateFileW(iPath, GENERIC_WRITE, 0, nullptr, iDisposition, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError();
    CloseHandle(handle);
    return ERROR_SUCCESS;
}

// What the stream's call answers without a stream: no Windows error has this number.
constexpr DWORD kNoStream = 0xFFFFFFFF;

const CreatingCall kCreatingCalls[] = {
    {"MapWindowsPath",
     [](const char16_t* iPath) {
         // The place is filled by the mapping and then dropped; only the mapping's answer counts.
         WinHostPlace place;
         return MapWindowsPath(iPath, place);
     },
     true, ERROR_SUCCESS, false},
    {"CreateFileAlways", [](const char16_t* iPath) { return OpenFile(iPath, CREATE_ALWAYS); }, true,
     ERROR_SUCCESS, true},
    {"CreateFileOpenAlways", [](const char16_t* iPath) { return OpenFile(iPath, OPEN_ALWAYS); }, true,
     ERROR_SUCCESS, true},
    {"CreateFileNew", [](const char16_t* iPath) { return OpenFile(iPath, CREATE_NEW); }, true, ERROR_SUCCESS,
     true},
    {"CopyFileOnto",
     [](const char16_t* iPath) { return ErrorOf(CopyFileW(u"C:\\A\\file.txt", iPath, FALSE)); }, true,
     ERROR_SUCCESS, true},
    // The link is a name that exists: a move without replacing keeps it, one replacing it takes its place.
    {"MoveFileOnto", [](const char16_t* iPath) { return ErrorOf(MoveFileW(u"C:\\A\\other.txt", iPath)); },
     true, ERROR_ALREADY_EXISTS, false},
    {"MoveFileReplacing",
     [](const char16_t* iPath) {
         return ErrorOf(MoveFileExW(u"C:\\A\\other.txt", iPath, MOVEFILE_REPLACE_EXISTING));
     },
     true, ERROR_SUCCESS, false},
    {"CreateDirectory", [](const char16_t* iPath) { return ErrorOf(CreateDirectoryW(iPath, nullptr)); }, true,
     ERROR_ALREADY_EXISTS, false},
    {"FileWriteStream",
     [](const char16_t* iPath) {
         // A null stream is the only failure signal, so any failure becomes kNoStream and success
         // becomes ERROR_SUCCESS.
         return StreamUtil::CreateFileStreamWrite(IDFile(iPath)) != nullptr ? ERROR_SUCCESS : kNoStream;
     },
     false, ERROR_SUCCESS, true},
};

class CreateThroughLinkTest : public FileTree,
                              public testing::WithParamInterface<std::tuple<LinkRoute, CreatingCall>> {
protected:
    CreateThroughLinkTest() {
        // dang_out points straight at a missing file outside the root. chain reaches outside in
        // two steps, through A/chain_out, whose "../../.." climbs past the root. loop_a and loop_b
        // point at each other, and dang_in points at the missing A/target.txt inside C.
        mRoot.MakeLink("C/dang_out", mRoot.OutsidePath("missing.txt"));
        mRoot.MakeLink("C/chain", "A/chain_out");
        mRoot.MakeLink("C/A/chain_out", "../../../outside/missing.txt");
        mRoot.MakeLink("C/loop_a", "loop_b");
        mRoot.MakeLink("C/loop_b", "loop_a");
        mRoot.MakeLink("C/dang_in", "A/target.txt");
    }
};

TEST_P(CreateThroughLinkTest, CreatesNothingOutsideTheRoot) {
    const auto& [route, call] = GetParam();
    const DWORD error = call.call(route.path);
    // Whatever the call answers, the folder outside the root must stay empty.
    EXPECT_TRUE(std::filesystem::is_empty(mRoot.OutsidePath("")));
    // Through the inside link, the call gives its own answer and may create target.txt.
    if (route.error == ERROR_SUCCESS) {
        EXPECT_EQ(error, call.errorInside);
        EXPECT_EQ(mRoot.Exists("C/A/target.txt"), call.createsTarget);
        return;
    }
    // Through the other routes, the Windows calls answer the route's error and the stream answers
    // kNoStream. other.txt, the move cases' source, must be intact and nothing may appear at
    // target.txt.
    EXPECT_EQ(error, call.tellsWindowsError ? route.error : kNoStream);
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"), "other");
    EXPECT_FALSE(mRoot.Exists("C/A/target.txt"));
}

// Every route meets every call: 4 × 9 = 36 cases, named route_call, such as
// "LinkLoop_CreateDirectory".
INSTANTIATE_TEST_SUITE_P(Links, CreateThroughLinkTest,
                         testing::Combine(testing::ValuesIn(kLinkRoutes), testing::ValuesIn(kCreatingCalls)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_F(FileTree, DeleteFileRemovesALinkNotWhatItNames) {
    mRoot.MakeLink("C/link", "A/file.txt");
    // Deleting the link removes only the link itself. is_symlink is false once the name is gone,
    // and the file it named keeps "data".
    ASSERT_TRUE(DeleteFileW(u"C:\\link"));
    EXPECT_FALSE(std::filesystem::is_symlink(mRoot.HostPath("C/link")));
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
}

} // namespace
