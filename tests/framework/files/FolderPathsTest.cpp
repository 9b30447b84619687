/*
 * Tests CreateFolderPath in its create and check modes, and IsUsablePath, against a temporary root
 * where C:\A\file.txt exists. In create mode every folder below the first path component is made,
 * while a share or drive is never made, and a failure throws the Windows error with the folder
 * that could not be made as detail. In check mode nothing is made; a missing parent folder throws
 * kSCFileNotFoundCode with the whole path as detail, and IsUsablePath gives the same answer as a
 * boolean. Each parameterised suite names its tests after the case's name field.
 */
#include "framework/files/FolderPaths.h"

#include "framework/failure/FailThrow.h"
#include "framework/files/SCPath.h"
#include "tests/framework/files/FilesFixture.h"
#include "win/WinError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FolderPathsTest : public FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        // file.txt is a file where later cases expect a folder, so making a folder below it must
        // fail.
        mRoot.WriteFile("C/A/file.txt", "data");
    }

    static SCPath Path(const char* iText) { return SCPath(PMString(iText)); }
};

// --- create mode

struct CreateCase {
    const char* name;
    const char* path;
    // Made below the root (the last one must exist afterwards); the file name never is.
    std::vector<const char*> madeFolders;
    // Relative to the root; it must not exist afterwards, which shows the file name at the end of
    // the path is never made as a folder.
    const char* notMade;
};

class CreateFolderPathTest : public FolderPathsTest, public testing::WithParamInterface<CreateCase> {
protected:
    void SetUp() override {
        FolderPathsTest::SetUp();
        // The share for the network-path case must already exist, because CreateFolderPath never
        // makes it.
        mRoot.MakeFolder("UNC/server/share");
    }
};

TEST_P(CreateFolderPathTest, CreatesEveryFolderBelowTheFirst) {
    CreateFolderPath(Path(GetParam().path), true);
    for (const char* folder : GetParam().madeFolders)
        EXPECT_TRUE(std::filesystem::is_directory(mRoot.HostPath(folder))) << folder;
    EXPECT_FALSE(mRoot.Exists(GetParam().notMade));
}

// For "C:\New\B\file.txt", C/New and then C/New/B are made, but file.txt is not. A relative path
// is taken against drive C, so "A\New\x" makes C/A/New. "Z:\file.txt" names only a drive, so
// nothing is made and not even a folder Z appears.
const CreateCase kCreateCases[] = {
    {"DrivePath", "C:\\New\\B\\file.txt", {"C/New", "C/New/B"}, "C/New/B/file.txt"},
    {"ExistingFoldersIgnored", "C:\\A\\B\\file.txt", {"C/A", "C/A/B"}, "C/A/B/file.txt"},
    {"ForwardSlashes", "C:/New/file.txt", {"C/New"}, "C/New/file.txt"},
    {"TrailingSeparatorMakesTheLastFolder", "C:\\New\\B\\", {"C/New/B"}, "C/New/B/file.txt"},
    {"NetworkPathSkipsTheShare",
     "\\\\server\\share\\A\\B\\x",
     {"UNC/server/share/A/B"},
     "UNC/server/share/A/B/x"},
    {"RelativeFirstFolderIsNotMade", "A\\New\\x", {"C/A/New"}, "C/A/New/x"},
    {"NoSeparatorMakesNothing", "file.txt", {}, "C/file.txt"},
    {"OnlyTheDriveMakesNothing", "Z:\\file.txt", {}, "Z"},
};

INSTANTIATE_TEST_SUITE_P(Folders, CreateFolderPathTest, testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CreateFailureCase {
    const char* name;
    const char* path;
    ErrorCode code;
    // The folder that could not be made.
    const char* detail;
};

class CreateFolderPathFailureTest : public FolderPathsTest,
                                    public testing::WithParamInterface<CreateFailureCase> {};

TEST_P(CreateFolderPathFailureTest, ThrowsForTheFolderThatCouldNotBeMade) {
    const FileFailure failure = CatchFailure([] { CreateFolderPath(Path(GetParam().path), true); });
    EXPECT_EQ(failure.code, GetParam().code);
    EXPECT_EQ(failure.detail, GetParam().detail);
    // The throw uses up the pending code, so none is left for a later failure.
    EXPECT_EQ(SCPendingFailCode, 0u);
    // The failure is reported only through the thrown error; no alert is shown.
    EXPECT_TRUE(AlertTexts().empty());
}

// The detail is the first folder that could not be made: with the file in the way that is
// "C:\A\file.txt\B". For "C:\..\x\y", going above the drive gives ERROR_ACCESS_DENIED with detail
// "C:\..".
const CreateFailureCase kCreateFailureCases[] = {
    {"EmptyPath", "", kSCFileNotFoundCode, ""},
    {"FileInTheWay", "C:\\A\\file.txt\\B\\x", ERROR_PATH_NOT_FOUND, "C:\\A\\file.txt\\B"},
    {"MissingShareIsNeverMade", "\\\\server\\other\\A\\x", ERROR_PATH_NOT_FOUND, "\\\\server\\other\\A"},
    {"MissingDriveIsNeverMade", "Z:\\A\\x", ERROR_PATH_NOT_FOUND, "Z:\\A"},
    {"LeavingTheRoot", "C:\\..\\x\\y", ERROR_ACCESS_DENIED, "C:\\.."},
};

INSTANTIATE_TEST_SUITE_P(Folders, CreateFolderPathFailureTest, testing::ValuesIn(kCreateFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- check mode and IsUsablePath

struct FolderCheckCase {
    const char* name;
    const char* path;
    bool usable;
};

class CheckFolderPathTest : public FolderPathsTest, public testing::WithParamInterface<FolderCheckCase> {};

TEST_P(CheckFolderPathTest, ThrowsForAMissingFolderOnly) {
    const FolderCheckCase& test = GetParam();
    if (test.usable) {
        EXPECT_NO_THROW(CreateFolderPath(Path(test.path), false));
    } else {
        const FileFailure failure = CatchFailure([&] { CreateFolderPath(Path(test.path), false); });
        EXPECT_EQ(failure.code, kSCFileNotFoundCode);
        // The detail is the path text after SCPath has turned forward slashes into backslashes.
        EXPECT_EQ(failure.detail, Path(test.path).GetText().GetUTF8String());
    }
    EXPECT_EQ(IsUsablePath(Path(test.path)), test.usable);
    // Check mode must never make a folder, whatever the case.
    EXPECT_FALSE(mRoot.Exists("C/Missing"));
}

const FolderCheckCase kFolderCheckCases[] = {
    {"FileInExistingFolder", "C:\\A\\new.txt", true},
    {"ExistingFolderWithSeparator", "C:\\A\\", true},
    {"FolderOnDrive", "C:\\Missing", true},
    {"FileInMissingFolder", "C:\\Missing\\file.txt", false},
    {"MissingFolderWithSeparator", "C:\\Missing\\", false},
    {"NameWithoutFolderThatIsMissing", "missing.txt", false},
    {"NameWithoutFolderThatExists", "A", true},
    {"FileInAFile", "C:\\A\\file.txt\\x", false},
    {"LeavingTheRoot", "C:\\..\\x", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Folders, CheckFolderPathTest, testing::ValuesIn(kFolderCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderPathsTest, IsUsablePathOutsideAGuardReportsNoBug) {
    // Outside a guard, IsUsablePath must still just return false, with no bug alert and no pending
    // code left behind.
    LeaveGuard();
    EXPECT_FALSE(IsUsablePath(Path("C:\\Missing\\file.txt")));
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_EQ(SCPendingFailCode, 0u);
}

TEST_F(FolderPathsTest, FailedCallWithoutAnErrorStillFails) {
    // A Windows error of 0 still throws, as kFailure, for both the PMString and the IDFile
    // overloads.
    EXPECT_EQ(CatchFailure([] { SCThrowFileFailure(0, PMString("C:\\A\\x")); }).code, kFailure);
    EXPECT_EQ(CatchFailure([] { SCThrowFileFailure(0, IDFile(u"C:\\A\\x")); }).code, kFailure);
}

} // namespace
