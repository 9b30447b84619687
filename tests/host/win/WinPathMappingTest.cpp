/*
 * Checks how MapWindowsPath turns Windows paths into places under a temporary root folder. Drive
 * letters and network shares become top folders below the root, names are checked and dot segments
 * resolved. Paths that would end above a drive or share, or outside the root, are refused with a
 * Windows error. The link tests build links in the root and check that each is followed to its
 * end: hostPath holds the resolved place and namePath the place the path itself names.
 */
#include "runtime/win/WinFileSystemRoot.h"
#include "win/WinError.h"

#include "tests/support/TempFileSystemRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct MappingCase {
    const char* name;
    const char16_t* windowsPath;
    DWORD error;
    // Below the root; for a failure unused.
    const char* hostPath;
    bool isVolume;
};

// Each test gets its own temporary root, and expected host paths are built from it with HostPath.
class WinPathMappingTest : public testing::TestWithParam<MappingCase> {
protected:
    TempFileSystemRoot mRoot;
};

TEST_P(WinPathMappingTest, MapsIntoTheRootOrRefuses) {
    const MappingCase& test = GetParam();
    WinHostPlace place;
    // On an expected error the test ends here without checking the place.
    ASSERT_EQ(MapWindowsPath(test.windowsPath, place), test.error);
    if (test.error != ERROR_SUCCESS)
        return;
    std::string expected = mRoot.HostPath(test.hostPath).string();
    EXPECT_EQ(place.hostPath, expected);
    EXPECT_EQ(place.isVolume, test.isVolume);
}

// A drive letter becomes an upper-case folder below the root, and a network path goes below
// UNC/server/share. Only a drive or a share by itself is a volume. A path with no drive starts at
// C, and a drive with no separator starts at that drive's root. Climbing above a drive or share
// root gives ERROR_ACCESS_DENIED, a malformed name ERROR_INVALID_NAME, and a host-absolute or
// driveless rooted path ERROR_INVALID_PARAMETER.
const MappingCase kMappingCases[] = {
    {"DrivePath", u"C:\\A\\b.txt", ERROR_SUCCESS, "C/A/b.txt", false},
    {"ForwardSlashesAndLowerCaseDrive", u"c:/A/b.txt", ERROR_SUCCESS, "C/A/b.txt", false},
    {"DriveRoot", u"C:\\", ERROR_SUCCESS, "C", true},
    {"BareDrive", u"C:", ERROR_SUCCESS, "C", true},
    {"DriveRelativeStartsAtTheDriveRoot", u"D:x\\y", ERROR_SUCCESS, "D/x/y", false},
    {"RelativeStartsAtCurrentFolder", u"A\\b", ERROR_SUCCESS, "C/A/b", false},
    {"DotsResolved", u"C:\\A\\.\\b\\..\\c", ERROR_SUCCESS, "C/A/c", false},
    {"DoubledSeparatorsCollapse", u"C:\\A\\\\b", ERROR_SUCCESS, "C/A/b", false},
    {"TrailingSeparatorKept", u"C:\\A\\", ERROR_SUCCESS, "C/A/", false},
    {"NetworkPath", u"\\\\server\\share\\A", ERROR_SUCCESS, "UNC/server/share/A", false},
    {"NetworkShare", u"\\\\server\\share", ERROR_SUCCESS, "UNC/server/share", true},
    {"UnicodeName", u"C:\\\u00C4\u6F22.txt", ERROR_SUCCESS, "C/\xC3\x84\xE6\xBC\xA2.txt", false},
    {"Empty", u"", ERROR_PATH_NOT_FOUND, "", false},
    {"ServerWithoutShare", u"\\\\server", ERROR_INVALID_NAME, "", false},
    {"ServerWithEmptyShare", u"\\\\server\\", ERROR_INVALID_NAME, "", false},
    {"DotDotAsServer", u"\\\\..\\..\\x", ERROR_INVALID_NAME, "", false},
    {"DevicePrefix", u"\\\\?\\C:\\x", ERROR_INVALID_NAME, "", false},
    {"ForbiddenCharacter", u"C:\\a<b", ERROR_INVALID_NAME, "", false},
    {"Wildcard", u"C:\\a*b", ERROR_INVALID_NAME, "", false},
    {"ColonInName", u"C:\\A\\b:c", ERROR_INVALID_NAME, "", false},
    {"ControlCharacter",
     u"C:\\a\x01"
     u"b",
     ERROR_INVALID_NAME, "", false},
    {"NoDriveLetter", u"1:\\x", ERROR_INVALID_NAME, "", false},
    {"LoneSurrogate", u"C:\\a\xD800", ERROR_INVALID_NAME, "", false},
    {"DotDotAboveDrive", u"C:\\..\\x", ERROR_ACCESS_DENIED, "", false},
    {"DotDotClimbsOut", u"C:\\A\\..\\..\\x", ERROR_ACCESS_DENIED, "", false},
    {"DotDotAboveShare", u"\\\\server\\share\\..\\..\\x", ERROR_ACCESS_DENIED, "", false},
    {"RelativeDotDot", u"..\\x", ERROR_ACCESS_DENIED, "", false},
    {"HostAbsolutePath", u"/etc/passwd", ERROR_INVALID_PARAMETER, "", false},
    {"RootedWithoutDrive", u"\\A", ERROR_INVALID_PARAMETER, "", false},
};

INSTANTIATE_TEST_SUITE_P(Paths, WinPathMappingTest, testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WinPathMappingRootTest, NoRootFindsNoPath) {
    // With the root set to empty, no Windows path maps and the error is ERROR_PATH_NOT_FOUND.
    SetFileSystemRoot("");
    WinHostPlace place;
    EXPECT_EQ(MapWindowsPath(u"C:\\A", place), ERROR_PATH_NOT_FOUND);
}

TEST(WinPathMappingRootTest, RootMustBeAnExistingFolder) {
    EXPECT_THROW(SetFileSystemRoot("/nonexistent/quillary/root"), std::invalid_argument);
}

// --- Links: followed wherever they lead, to existing places or missing ones.

struct LinkCase {
    const char* name;
    const char16_t* windowsPath;
    DWORD error;
    // Below the root, on success: every link followed, and the last name left as it stands.
    const char* hostPath;
    const char* namePath;
};

class WinPathMappingLinkTest : public testing::TestWithParam<LinkCase> {
protected:
    // Out and dang_out lead outside, to an existing folder and to a missing file. dang_in is
    // relative and dangling inside, up leads to the parent, and abs_in is an absolute path inside.
    // out_and_back climbs two levels, leaving the root, then enters a folder named root, so it
    // lands back in C/A only because the root's own folder has that name. loop points at itself.
    WinPathMappingLinkTest() {
        mRoot.WriteFile("C/A/b.txt", "b");
        mRoot.MakeLink("C/Out", mRoot.OutsidePath(""));
        mRoot.MakeLink("C/dang_out", mRoot.OutsidePath("missing.txt"));
        mRoot.MakeLink("C/dang_in", "A/missing.txt");
        mRoot.MakeLink("C/A/up", "..");
        mRoot.MakeLink("C/abs_in", mRoot.HostPath("C/A"));
        mRoot.MakeLink("C/out_and_back", "../../root/C/A");
        mRoot.MakeLink("C/loop", "loop");
    }

    TempFileSystemRoot mRoot;
};

TEST_P(WinPathMappingLinkTest, FollowsLinksInsideTheRootOnly) {
    const LinkCase& test = GetParam();
    WinHostPlace place;
    ASSERT_EQ(MapWindowsPath(test.windowsPath, place), test.error);
    if (test.error != ERROR_SUCCESS)
        return;
    EXPECT_EQ(place.hostPath, mRoot.HostPath(test.hostPath).string());
    EXPECT_EQ(place.namePath, mRoot.HostPath(test.namePath).string());
}

// Only where a link finally leads counts: passing outside and coming back in is allowed. A link
// that ends outside is refused whether its target exists, is missing or has names below it. A
// dangling link inside maps to its missing target, with namePath the link itself.
const LinkCase kLinkCases[] = {
    {"PlainPathNamesOnePlace", u"C:\\A\\b.txt", ERROR_SUCCESS, "C/A/b.txt", "C/A/b.txt"},
    {"LinkToMissingFileInside", u"C:\\dang_in", ERROR_SUCCESS, "C/A/missing.txt", "C/dang_in"},
    {"LinkedFolderWithDotDot", u"C:\\A\\up\\A\\b.txt", ERROR_SUCCESS, "C/A/b.txt", "C/A/b.txt"},
    {"AbsoluteLinkInside", u"C:\\abs_in\\new.txt", ERROR_SUCCESS, "C/A/new.txt", "C/A/new.txt"},
    {"LinkPassingOutsideBackIn", u"C:\\out_and_back\\b.txt", ERROR_SUCCESS, "C/A/b.txt", "C/A/b.txt"},
    {"LinkToExistingFolderOutside", u"C:\\Out\\x.txt", ERROR_ACCESS_DENIED, "", ""},
    {"LinkToMissingFileOutside", u"C:\\dang_out", ERROR_ACCESS_DENIED, "", ""},
    {"BelowLinkToMissingFileOutside", u"C:\\dang_out\\x", ERROR_ACCESS_DENIED, "", ""},
    {"LinkToItself", u"C:\\loop", ERROR_CANT_RESOLVE_FILENAME, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Links, WinPathMappingLinkTest, testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
