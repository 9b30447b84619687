/*
 * Checks the FileUtils path and size helpers: text turned into an IDFile and back keeps every
 * character, and GetFileSize answers a file's data size, giving 0 when dataFork is 0 or when there
 * is no file below the root to measure.
 */
#include "sdk/files/FileUtils.h"

#include "tests/support/TempFileSystemRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(FileUtilsPathTest, PathTextAndFileCarryTheSameText) {
    // Mixed separators and a non-ASCII letter pass through unchanged.
    const PMString text(u"C:\\A/b \u00E4.txt");
    const IDFile file = FileUtils::PMStringToIDFile(text);
    EXPECT_EQ(file.GetTString(), u"C:\\A/b \u00E4.txt");

    const PMString back = FileUtils::IDFileToPMString(file);
    EXPECT_EQ(back, text);
    // The text made from a path is marked not translatable.
    EXPECT_FALSE(back.IsTranslatable());
}

struct SizeCase {
    const char* name;
    const char16_t* path;
    int16 dataFork;
    uint32 size;
};

class GetFileSizeTest : public testing::TestWithParam<SizeCase> {
protected:
    GetFileSizeTest() {
        mRoot.WriteFile("C/A/five.txt", "12345");
        mRoot.WriteFile("C/A/empty.txt", "");
    }

    TempFileSystemRoot mRoot;
};

TEST_P(GetFileSizeTest, AnswersTheDataSize) {
    EXPECT_EQ(FileUtils::GetFileSize(IDFile(GetParam().path), GetParam().dataFork), GetParam().size);
}

// Only the five-byte file with dataFork 1 gives a size other than 0.
const SizeCase kSizeCases[] = {
    {"File", u"C:\\A\\five.txt", 1, 5},
    {"EmptyFile", u"C:\\A\\empty.txt", 1, 0},
    {"ResourcePartOfAFile", u"C:\\A\\five.txt", 0, 0},
    {"MissingFile", u"C:\\A\\missing.txt", 1, 0},
    {"Folder", u"C:\\A", 1, 0},
    {"EscapingPath", u"C:\\..\\..\\etc\\passwd", 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Files, GetFileSizeTest, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
