/*
 * Tests SCPath, a path held as PMString text in which forward slashes become backslashes on
 * construction. Edit cases build a path from text, apply one method and compare the resulting
 * text. File-name cases check that GetFileName writes the text after the last separator,
 * untranslatable, to both outputs. The remaining tests cover building from IDFile and WideString,
 * conversion to IDFile, and the argument check on a null output.
 */
#include "framework/files/SCPath.h"

#include "sdk/text/WideString.h"
#include "tests/framework/files/FilesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string Utf8(const PMString& iText) {
    return iText.GetUTF8String();
}

struct EditCase {
    const char* name;
    const char* path;
    std::function<void(SCPath&)> edit;
    const char* result;
};

class SCPathEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(SCPathEditTest, GivesTheText) {
    SCPath path{PMString(GetParam().path)};
    GetParam().edit(path);
    EXPECT_EQ(Utf8(path.GetText()), GetParam().result);
}

// With no edit, the case checks only the slash conversion done by the constructor.
void Nothing(SCPath&) {}

// Append adds text as it is: "C:\A" plus "x/y" gives "C:\Ax/y". AppendComponent adds a separator
// only when one is missing and none to an empty path, while EnsureTrailingSeparator turns an empty
// path into "\". RemoveLastComponent(false) drops the separator too, and it leaves a path without
// any separator unchanged.
const EditCase kEditCases[] = {
    {"ForwardSlashesBecomeBackslashes", "C:/A/B", Nothing, "C:\\A\\B"},
    {"AppendUnchanged", "C:\\A", [](SCPath& p) { p.Append(PMString("x/y")); }, "C:\\Ax/y"},
    {"AppendComponentAddsSeparator", "C:\\A", [](SCPath& p) { p.AppendComponent(PMString("n")); },
     "C:\\A\\n"},
    {"AppendComponentKeepsSeparator", "C:\\A\\", [](SCPath& p) { p.AppendComponent(PMString("n")); },
     "C:\\A\\n"},
    {"AppendComponentToEmptyPath", "", [](SCPath& p) { p.AppendComponent(PMString("n")); }, "n"},
    {"EnsureSeparatorAdds", "C:\\A", [](SCPath& p) { p.EnsureTrailingSeparator(); }, "C:\\A\\"},
    {"EnsureSeparatorKeeps", "C:\\A\\", [](SCPath& p) { p.EnsureTrailingSeparator(); }, "C:\\A\\"},
    {"EnsureSeparatorOnEmptyPath", "", [](SCPath& p) { p.EnsureTrailingSeparator(); }, "\\"},
    {"RemoveLastComponent", "C:\\A\\B", [](SCPath& p) { p.RemoveLastComponent(false); }, "C:\\A"},
    {"RemoveLastComponentKeepingSeparator", "C:\\A\\B", [](SCPath& p) { p.RemoveLastComponent(true); },
     "C:\\A\\"},
    {"RemoveLastComponentWithoutSeparator", "name", [](SCPath& p) { p.RemoveLastComponent(false); }, "name"},
};

INSTANTIATE_TEST_SUITE_P(Paths, SCPathEditTest, testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileNameCase {
    const char* path;
    const char* name;
};

class SCPathFileNameTest : public testing::TestWithParam<FileNameCase> {};

TEST_P(SCPathFileNameTest, IsTheTextAfterTheLastSeparator) {
    const SCPath path{PMString(GetParam().path)};
    // The output starts translatable and non-empty, to show that GetFileName replaces both the
    // text and the flag.
    PMString name("old", PMString::kTranslateDuringCall);
    PMString again;
    path.GetFileName(name, &again);
    EXPECT_EQ(Utf8(name), GetParam().name);
    EXPECT_EQ(again, name);
    EXPECT_FALSE(name.IsTranslatable());
}

INSTANTIATE_TEST_SUITE_P(Paths, SCPathFileNameTest,
                         testing::Values(FileNameCase{"C:\\A\\B", "B"}, FileNameCase{"C:/A/b.txt", "b.txt"},
                                         FileNameCase{"name", "name"}, FileNameCase{"C:\\A\\", ""}));

TEST(SCPathTest, MadeFromAFileIsUntranslatableWithBackslashes) {
    // Mixed slashes from the IDFile become backslashes, and the text is untranslatable.
    const SCPath path(IDFile(u"C:/A\\b.txt"));
    EXPECT_EQ(Utf8(path.GetText()), "C:\\A\\b.txt");
    EXPECT_FALSE(path.GetText().IsTranslatable());
}

TEST(SCPathTest, MadeFromWideText) {
    const SCPath path(WideString(u"C:/\u00C4/b"));
    EXPECT_EQ(path.GetText().GetUTF16(), u"C:\\\u00C4\\b");
}

TEST(SCPathTest, NamesTheFileOfItsText) {
    IDFile file(u"old");
    // ToIDFile overwrites whatever the IDFile held before.
    SCPath(PMString("C:\\A\\b.txt")).ToIDFile(&file);
    EXPECT_EQ(file.GetTString(), u"C:\\A\\b.txt");
}

class SCPathCheckTest : public FilesFixture {};

TEST_F(SCPathCheckTest, NullFileIsAFailedArgumentCheck) {
    // A null output is a failed argument check: a bug alert with the check text and a throw of
    // SCSilentFailCode.
    const FileFailure failure = CatchFailure([] { SCPath(PMString("C:\\A")).ToIDFile(nullptr); });
    EXPECT_EQ(failure.code, SCSilentFailCode);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{BugCode(kPathTag, 385) +
                                                     " Argument check failed: 'oIDFile != nullptr'"});
}

} // namespace
