/*
 * Tests PCFile, which names one file by a path, against the temporary root that SetUp fills. The
 * path text is always kept, but the file is named (GetIDFile non-empty) only when the path is
 * usable or SetPath is forced; an unusable path leaves the object specified but naming no file, so
 * it cannot reach the file it named before. A method that needs a specified object fails a check,
 * shows a bug alert and throws SCSilentFailCode. A file-system failure throws the Windows error
 * with a path or name as detail and leaves the files unchanged. The other tests cover attributes,
 * streams, copy, move, rename and delete.
 */
#include "framework/files/PCFile.h"

#include "framework/files/SCPath.h"
#include "framework/frame/PlugInState.h"
#include "sdk/files/AFile.h"
#include "sdk/text/WideString.h"
#include "tests/framework/files/FilesFixture.h"
#include "win/WinError.h"
#include "win/WinFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// C:\A holds file.txt, other.txt and the read-only readonly.txt; C:\B holds another other.txt.
class PCFileTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        mRoot.WriteFile("C/A/file.txt", "data");
        mRoot.WriteFile("C/A/other.txt", "other");
        mRoot.WriteFile("C/A/readonly.txt", "locked");
        mRoot.SetReadOnly("C/A/readonly.txt");
        mRoot.WriteFile("C/B/other.txt", "b-other");
    }

    static PCFile File(const char* iPath) { return PCFile(PMString(iPath)); }
    static SCPath Folder(const char* iPath) { return SCPath(PMString(iPath)); }
};

// --- naming a file

TEST_F(PCFileTest, UsablePathNamesTheFileAsGiven) {
    const PCFile file = File("C:/A/file.txt");
    EXPECT_TRUE(file.IsSpecified());
    // The path is named exactly as given, forward slashes included, and is not converted as SCPath
    // text is.
    EXPECT_EQ(file.GetIDFile().GetTString(), u"C:/A/file.txt");
    EXPECT_TRUE(file.Exists());
}

TEST_F(PCFileTest, UnusablePathIsSpecifiedButNamesNoFile) {
    // An empty path and a path in a missing folder are both unusable: the object stays specified
    // but names no file.
    for (const char* path : {"", "C:\\Missing\\file.txt"}) {
        const PCFile file = File(path);
        EXPECT_TRUE(file.IsSpecified()) << path;
        EXPECT_TRUE(file.GetIDFile().IsEmpty()) << path;
        EXPECT_FALSE(file.Exists()) << path;
    }
}

TEST_F(PCFileTest, ForcedPathNamesTheFileEvenInAMissingFolder) {
    PCFile file = File("");
    // Forced, the path is named even though C:\Missing does not exist.
    file.SetPath(PMString("C:\\Missing\\file.txt"), true);
    EXPECT_EQ(file.GetIDFile().GetTString(), u"C:\\Missing\\file.txt");
    // Not forced, but C:\A exists, so this path is named too; the text is stored untranslatable.
    file.SetPath(WideString(u"C:\\A\\other.txt"), false);
    EXPECT_EQ(file.GetPath().GetUTF8String(), "C:\\A\\other.txt");
    EXPECT_FALSE(file.GetPath().IsTranslatable());
    file.SetIDFile(IDFile(u"C:\\A\\file.txt"));
    EXPECT_EQ(file.GetIDFile().GetTString(), u"C:\\A\\file.txt");
}

// An unusable path must not leave the object naming the file it named before: no operation may reach
// the old file any more.
class PCFileOldFileTest : public PCFileTest,
                          public testing::WithParamInterface<std::function<void(PCFile&)>> {};

TEST_P(PCFileOldFileTest, IsOutOfReachAfterAnUnusablePath) {
    PCFile file = File("C:\\A\\file.txt");
    // C:\Missing does not exist, so the object no longer names C:\A\file.txt.
    file.SetPath(PMString("C:\\Missing\\new.txt"), false);
    EXPECT_TRUE(file.IsSpecified());
    EXPECT_TRUE(file.GetIDFile().IsEmpty());

    // Each operation must throw, since CatchFailure fails the test otherwise; what matters here is
    // that the old file was not touched.
    CatchFailure([&] { GetParam()(file); });
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
    EXPECT_FALSE(mRoot.Exists("C/B/file.txt"));
    EXPECT_FALSE(mRoot.Exists("C/A/renamed.txt"));
}

INSTANTIATE_TEST_SUITE_P(Operations, PCFileOldFileTest,
                         testing::Values([](PCFile& f) { f.Delete(); },
                                         [](PCFile& f) { f.MoveTo(SCPath(PMString("C:\\B"))); },
                                         [](PCFile& f) { f.CopyTo(SCPath(PMString("C:\\B")), nullptr); },
                                         [](PCFile& f) { f.Rename(PMString("renamed.txt")); }));

// --- checks on an unspecified object

struct CheckCase {
    const char* name;
    std::function<void(PCFile&)> call;
    // The source line the bug alert reports, together with kFileTag, for that method's check.
    SourceLine line;
};

class PCFileCheckTest : public PCFileTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(PCFileCheckTest, UnspecifiedObjectIsAProgrammingError) {
    PCFile file = File("C:\\A\\file.txt");
    file.ClearSpecified();
    EXPECT_FALSE(file.IsSpecified());
    // The check failure throws SCSilentFailCode and shows exactly one alert: the bug code followed
    // by the check text.
    EXPECT_EQ(CatchFailure([&] { GetParam().call(file); }).code, SCSilentFailCode);
    EXPECT_EQ(AlertTexts(),
              std::vector<std::string>{BugCode(kFileTag, GetParam().line) + " Check failed: 'mSpecified'"});
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
}

const CheckCase kCheckCases[] = {
    {"GetIDFile", [](PCFile& f) { f.GetIDFile(); }, 151},
    {"Exists", [](PCFile& f) { f.Exists(); }, 412},
    {"Rename", [](PCFile& f) { f.Rename(PMString("renamed.txt")); }, 587},
    {"AssertSpecified", [](PCFile& f) { f.AssertSpecified(); }, 636},
};

INSTANTIATE_TEST_SUITE_P(Checks, PCFileCheckTest, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PCFileTest, DeletingAnUnspecifiedObjectOnlyWarns) {
    // Warnings show only while DebugWarningsOn is set; Delete on an unspecified object warns with
    // a 'W' alert code, does not throw, and leaves the file alone.
    DebugWarningsOn = 1;
    PCFile file = File("C:\\A\\file.txt");
    file.ClearSpecified();
    file.Delete();
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{MakeAlertCode('W', kFileTag, 372).data()});
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
}

// --- state of the file

TEST_F(PCFileTest, ReadOnlyAndOpenable) {
    EXPECT_FALSE(File("C:\\A\\file.txt").IsReadOnly());
    EXPECT_TRUE(File("C:\\A\\readonly.txt").IsReadOnly());
    PCFile missing = File("C:\\A\\missing.txt");
    // A missing file counts as read-only, and it cannot be opened read-write either.
    EXPECT_TRUE(missing.IsReadOnly());

    EXPECT_TRUE(File("C:\\A\\file.txt").CanOpenReadWrite());
    EXPECT_FALSE(File("C:\\A\\readonly.txt").CanOpenReadWrite());
    EXPECT_FALSE(missing.CanOpenReadWrite());
}

TEST_F(PCFileTest, CannotOpenAFileThatIsOpenElsewhere) {
    // Another handle that shares only reading keeps PCFile from opening the file read-write; once
    // that handle is closed, it can open the file again.
    const HANDLE handle = CreateFileW(u"C:\\A\\file.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(File("C:\\A\\file.txt").CanOpenReadWrite());
    CloseHandle(handle);
    EXPECT_TRUE(File("C:\\A\\file.txt").CanOpenReadWrite());
}

TEST_F(PCFileTest, PathThatCanNameNoFileDoesNotExist) {
    PCFile file = File("");
    // '|' cannot appear in a Windows file name, so Exists gives false instead of throwing; a
    // folder path with a trailing separator does exist.
    file.SetPath(PMString("C:\\A\\a|b.txt"), true);
    EXPECT_FALSE(file.Exists());
    EXPECT_TRUE(File("C:\\B\\").Exists());
}

TEST_F(PCFileTest, SizeTimeAndTouch) {
    PCFile file = File("C:\\A\\file.txt");
    // "data" is 4 bytes.
    EXPECT_EQ(file.GetSize(1), 4u);

    uint64 ticks = 0;
    // The modification time must match what AFile reads for the same file.
    afl::AFile(file.GetIDFile()).GetAttribute(afl::AFile::kModificationTime, ticks);
    EXPECT_EQ(file.GetModificationTime().GetTime(), ticks);
    // A missing file gives a default-constructed IDTime.
    EXPECT_EQ(File("C:\\A\\missing.txt").GetModificationTime(), IDTime());

    // Setting the time back a day makes sure the time Touch sets is later, even when timestamps
    // are coarse.
    std::filesystem::last_write_time(mRoot.HostPath("C/A/file.txt"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    const IDTime before = file.GetModificationTime();
    EXPECT_TRUE(file.Touch());
    EXPECT_GT(file.GetModificationTime(), before);
    // On a read-only file, Touch returns false instead of throwing.
    EXPECT_FALSE(File("C:\\A\\readonly.txt").Touch());
}

TEST_F(PCFileTest, StreamsWriteAndReadTheFile) {
    PCFile file = File("C:\\B\\values.bin");
    {
        const std::unique_ptr<IPMStream> out = file.CreateWriteStream(0);
        ASSERT_NE(out, nullptr);
        int32 value = 0x81C20;
        out->XferInt32(value);
    }
    const std::unique_ptr<IPMStream> in = file.CreateReadStream(0);
    ASSERT_NE(in, nullptr);
    int32 value = 0;
    in->XferInt32(value);
    EXPECT_EQ(value, 0x81C20);
    // A file that cannot be written gives a null stream, not a throw.
    EXPECT_EQ(File("C:\\A\\readonly.txt").CreateWriteStream(0), nullptr);
}

// --- copy

TEST_F(PCFileTest, CopyUnderItsOwnNameOrAGivenOne) {
    PCFile file = File("C:\\A\\file.txt");
    // A null name keeps the source's own name; the second copy shows that a target folder with
    // forward slashes and a trailing separator works too.
    file.CopyTo(Folder("C:\\B"), nullptr);
    file.CopyTo(Folder("C:/B/"), PMString("named.txt"));
    EXPECT_EQ(mRoot.ReadFile("C/B/file.txt"), "data");
    EXPECT_EQ(mRoot.ReadFile("C/B/named.txt"), "data");
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
}

TEST_F(PCFileTest, CopyOverwritesAnExistingTarget) {
    // Copying onto an existing file replaces its contents.
    File("C:\\A\\file.txt").CopyTo(Folder("C:\\A"), PMString("other.txt"));
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"), "data");
}

TEST_F(PCFileTest, FileNamedWithForwardSlashesCopiesUnderItsOwnName) {
    File("C:/A/file.txt").CopyTo(Folder("C:\\B"), nullptr);
    EXPECT_EQ(mRoot.ReadFile("C/B/file.txt"), "data");
}

TEST_F(PCFileTest, CopyToAnotherFileObjectsFolder) {
    // CopyToFile uses the other object's path as the target folder.
    File("C:\\A\\file.txt").CopyToFile(File("C:\\B"), nullptr);
    const PMString name("named.txt");
    File("C:\\A\\file.txt").CopyToFile(File("C:\\B"), &name);
    EXPECT_EQ(mRoot.ReadFile("C/B/file.txt"), "data");
    EXPECT_EQ(mRoot.ReadFile("C/B/named.txt"), "data");
}

TEST_F(PCFileTest, CopyOfAMissingFileToAnotherFileObjectIsAProgrammingError) {
    // A missing source is a failed Exists() check with a bug alert, not a Windows error.
    EXPECT_EQ(CatchFailure([&] { File("C:\\A\\missing.txt").CopyToFile(File("C:\\B"), nullptr); }).code,
              SCSilentFailCode);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kFileTag, 228) + " Check failed: 'Exists()'"});
}

TEST_F(PCFileTest, CopyToAnotherFileObjectInAMissingFolder) {
    PCFile folder = File("");
    // Forced, so the target object names the missing folder; the copy then fails with
    // kSCFileNotFoundCode and the target folder as detail.
    folder.SetPath(PMString("C:\\Missing\\Deeper"), true);
    const FileFailure failure = CatchFailure([&] { File("C:\\A\\file.txt").CopyToFile(folder, nullptr); });
    EXPECT_EQ(failure.code, kSCFileNotFoundCode);
    EXPECT_EQ(failure.detail, "C:\\Missing\\Deeper");
}

// --- failures of copy, move, rename and delete: the Windows error, for this file

struct FailureCase {
    const char* name;
    const char* file;
    std::function<void(PCFile&)> call;
    ErrorCode code;
    const char* detail;
};

class PCFileFailureTest : public PCFileTest, public testing::WithParamInterface<FailureCase> {};

// As well as the error, the failure leaves no pending code, shows no alert and changes none of the
// fixture's files.
TEST_P(PCFileFailureTest, ThrowsTheWindowsErrorAndChangesNothing) {
    PCFile file = File(GetParam().file);
    const FileFailure failure = CatchFailure([&] { GetParam().call(file); });
    EXPECT_EQ(failure.code, GetParam().code);
    EXPECT_EQ(failure.detail, GetParam().detail);
    EXPECT_EQ(SCPendingFailCode, 0u);
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
    EXPECT_EQ(mRoot.ReadFile("C/A/other.txt"), "other");
    EXPECT_EQ(mRoot.ReadFile("C/A/readonly.txt"), "locked");
}

// The detail is the source file's path, except for a rename to a bad name, where it is that name.
// Moving onto an existing C:\B\other.txt fails with ERROR_ALREADY_EXISTS, unlike copying, which
// overwrites. Rename turns down names containing '\' or '/', ".", ".." and the empty name with
// ERROR_INVALID_NAME.
const FailureCase kFailureCases[] = {
    {"CopyIntoMissingFolder", "C:\\A\\file.txt",
     [](PCFile& f) { f.CopyTo(SCPath(PMString("C:\\Missing")), nullptr); }, ERROR_PATH_NOT_FOUND,
     "C:\\A\\file.txt"},
    {"CopyOntoReadOnly", "C:\\A\\file.txt",
     [](PCFile& f) { f.CopyTo(SCPath(PMString("C:\\A")), PMString("readonly.txt")); }, ERROR_ACCESS_DENIED,
     "C:\\A\\file.txt"},
    {"CopyMissingFile", "C:\\A\\missing.txt", [](PCFile& f) { f.CopyTo(SCPath(PMString("C:\\B")), nullptr); },
     ERROR_FILE_NOT_FOUND, "C:\\A\\missing.txt"},
    {"CopyIntoEmptyFolderPath", "C:\\A\\file.txt", [](PCFile& f) { f.CopyTo(SCPath(), nullptr); },
     ERROR_INVALID_PARAMETER, "C:\\A\\file.txt"},
    {"MoveOntoExistingFile", "C:\\A\\other.txt", [](PCFile& f) { f.MoveTo(SCPath(PMString("C:\\B"))); },
     ERROR_ALREADY_EXISTS, "C:\\A\\other.txt"},
    {"MoveIntoMissingFolder", "C:\\A\\file.txt", [](PCFile& f) { f.MoveTo(SCPath(PMString("C:\\Missing"))); },
     ERROR_PATH_NOT_FOUND, "C:\\A\\file.txt"},
    {"MoveMissingFile", "C:\\A\\missing.txt", [](PCFile& f) { f.MoveTo(SCPath(PMString("C:\\B"))); },
     ERROR_FILE_NOT_FOUND, "C:\\A\\missing.txt"},
    {"RenameOntoExistingName", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString("other.txt")); },
     ERROR_ALREADY_EXISTS, "C:\\A\\file.txt"},
    {"RenameMissingFile", "C:\\A\\missing.txt", [](PCFile& f) { f.Rename(PMString("x.txt")); },
     ERROR_FILE_NOT_FOUND, "C:\\A\\missing.txt"},
    {"RenameToPathWithBackslash", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString("..\\B\\x.txt")); },
     ERROR_INVALID_NAME, "..\\B\\x.txt"},
    {"RenameToPathWithSlash", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString("Sub/x.txt")); },
     ERROR_INVALID_NAME, "Sub/x.txt"},
    {"RenameToDotDot", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString("..")); }, ERROR_INVALID_NAME,
     ".."},
    {"RenameToDot", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString(".")); }, ERROR_INVALID_NAME, "."},
    {"RenameToEmptyName", "C:\\A\\file.txt", [](PCFile& f) { f.Rename(PMString("")); }, ERROR_INVALID_NAME,
     ""},
    {"DeleteReadOnly", "C:\\A\\readonly.txt", [](PCFile& f) { f.Delete(); }, ERROR_ACCESS_DENIED,
     "C:\\A\\readonly.txt"},
    {"DeleteInMissingFolder", "C:\\A\\file.txt",
     [](PCFile& f) {
         // Forcing the path names a file in a missing folder, so Delete reaches Windows and gets
         // ERROR_PATH_NOT_FOUND; a file that is simply gone is no error.
         f.SetPath(PMString("C:\\Missing\\file.txt"), true);
         f.Delete();
     },
     ERROR_PATH_NOT_FOUND, "C:\\Missing\\file.txt"},
};

INSTANTIATE_TEST_SUITE_P(Operations, PCFileFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- move, rename, delete

TEST_F(PCFileTest, MoveKeepsNamingTheOldPlace) {
    PCFile file = File("C:\\A\\file.txt");
    // After the move the object still names C:\A\file.txt, which no longer exists.
    file.MoveTo(Folder("C:\\B"));
    EXPECT_EQ(mRoot.ReadFile("C/B/file.txt"), "data");
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(file.GetPath().GetUTF8String(), "C:\\A\\file.txt");

    // MoveTo also accepts a PCFile naming the target folder.
    PCFile(PMString("C:\\B\\file.txt")).MoveTo(File("C:\\A"));
    EXPECT_EQ(mRoot.ReadFile("C/A/file.txt"), "data");
}

TEST_F(PCFileTest, RenameNamesTheRenamedFile) {
    PCFile file = File("C:\\A\\file.txt");
    // Unlike MoveTo, Rename makes the object name the renamed file.
    file.Rename(PMString("renamed.txt"));
    EXPECT_FALSE(mRoot.Exists("C/A/file.txt"));
    EXPECT_EQ(mRoot.ReadFile("C/A/renamed.txt"), "data");
    EXPECT_EQ(file.GetIDFile().GetTString(), u"C:\\A\\renamed.txt");
    EXPECT_TRUE(file.Exists());
}

TEST_F(PCFileTest, DeleteOfAFileThatIsGoneIsNoError) {
    PCFile file = File("C:\\A\\file.txt");
    file.Delete();
    EXPECT_FALSE(mRoot.Exists("C/A/file.txt"));
    // Deleting a file that is already gone neither throws nor shows an alert.
    EXPECT_NO_THROW(file.Delete());
    EXPECT_TRUE(AlertTexts().empty());
}

} // namespace
