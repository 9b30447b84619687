/*
 * Checks host::ReadDocumentJson and ReadDocumentFile. Each damaged input must be rejected by a
 * DocumentFileError whose message names the file, the place of the fault and the fault. A
 * well-formed document must read into its DocumentDescription, and a file that is missing, too
 * large or a folder must be named with its reason. Rejection and FileRejection turn a thrown error
 * into its message, or into (read) when nothing is thrown, so an accepted input shows up as a
 * failed comparison.
 */
#include "runtime/document/DocumentFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// A damaged input and the start of the message it must be rejected with.
struct DamagedDocument {
    std::string json;
    std::string message;
};

// Only DocumentFileError is caught, so any other exception fails the test. (read) matches no
// expected message, since every expected message begins with the file name.
std::string Rejection(const std::string& json) {
    try {
        host::ReadDocumentJson(json, "news.json");
    } catch (const host::DocumentFileError& error) {
        return error.what();
    }
    return "(read)";
}

TEST(DocumentFileTest, EveryDamageIsNamedByFilePlaceAndFault) {
    // A complete note body. Cases below add one bad key to it, so that key alone is the fault.
    const std::string note = R"("author": "Anna", "created": "2026-12-01T10:00:00Z", "text": "x")";
    // A message gives the file, then the place as a path of keys, with [index] for array elements
    // and quoted keys inside configuration, then the fault. Table cells must fill whole rows: 3
    // cells in 2 columns fail because 3 is no multiple of 2. 0 cells in 1 column fail as well, so
    // a table needs at least one row.
    const DamagedDocument cases[] = {
        {"[]", "news.json: the top level: must be an object"},
        {R"({"pages": []})", "news.json: the top level: unknown key \"pages\""},
        {R"({"stories": {}})", "news.json: stories: must be an array"},
        {R"({"stories": [{"text": [3]}]})",
         "news.json: stories[0].text[0]: must be a text, {\"note\": {...}} or {\"table\": {...}}"},
        {R"({"stories": [{"text": [{"note": {}, "table": {}}]}]})",
         "news.json: stories[0].text[0]: must be a text, {\"note\": {...}} or {\"table\": {...}}"},
        {R"({"stories": [{"text": [{"note": {"author": "Anna", "text": "x"}}]}]})",
         "news.json: stories[0].text[0].note: lacks \"created\""},
        {R"({"stories": [{"text": [{"note": {)" + note + R"(, "modified": "2026-13-01T00:00:00Z"}}]}]})",
         "news.json: stories[0].text[0].note.modified: \"2026-13-01T00:00:00Z\" is no time in UTC of the "
         "years "
         "1601 to 9999 (write \"2026-12-01T10:15:07Z\")"},
        {R"({"stories": [{"text": [{"note": {)" + note + R"(, "mood": 1}}]}]})",
         "news.json: stories[0].text[0].note: unknown key \"mood\""},
        {R"({"stories": [{"text": ["a\uE000b"]}]})",
         "news.json: stories[0].text[0]: holds the character U+E000, which the host keeps for the anchors of "
         "notes and tables"},
        {R"({"stories": [{"text": [{"note": {"author": "A", "created": "2026-12-01T10:00:00Z", "text": "\uE001"}}]}]})",
         "news.json: stories[0].text[0].note.text: holds the character U+E001"},
        {R"({"stories": [{"text": [{"table": {"columns": 2, "cells": [[], [], []]}}]}]})",
         "news.json: stories[0].text[0].table.cells: must fill whole rows of 2 cells (it has 3)"},
        {R"({"stories": [{"text": [{"table": {"columns": 1, "cells": []}}]}]})",
         "news.json: stories[0].text[0].table.cells: must fill whole rows of 1 cells (it has 0)"},
        {R"({"stories": [{"text": [{"table": {"columns": 0, "cells": [[]]}}]}]})",
         "news.json: stories[0].text[0].table.columns: must be a whole number from 1 to 1000"},
        {R"({"stories": [{"text": [{"table": {"columns": 1, "cells": [{"threads": []}]}}]}]})",
         "news.json: stories[0].text[0].table.cells[0].threads: must hold at least one thread"},
        {R"({"stories": [{"text": [{"table": {"columns": 1, "cells": ["x"]}}]}]})",
         "news.json: stories[0].text[0].table.cells[0]: must be a text flow [...] or {\"threads\": [[...], "
         "...]}"},
        {R"({"stories": [{"article": "front"}]})",
         "news.json: stories[0].article: \"front\" is no article of the editorial section"},
        {R"({"stories": [{"hidden": "yes"}]})", "news.json: stories[0].hidden: must be true or false"},
        {R"({"users": [{"name": "Anna", "color": "plaid"}]})",
         "news.json: users[0].color: \"plaid\" is no user colour (red, orange, yellow"},
        {R"({"users": [{"name": "Anna", "color": "red"}, {"name": "Anna", "color": "blue"}]})",
         "news.json: users[1].name: names a user listed before"},
        {R"({"users": [{"name": "", "color": "red"}]})", "news.json: users[0].name: must not be empty"},
        {R"({"editorial": {"version": "two"}})",
         "news.json: editorial.version: \"two\" is no version (write \"2.4\")"},
        {R"({"editorial": {"version": "2.4.1"}})", "news.json: editorial.version: \"2.4.1\" is no version"},
        {R"({"editorial": {"version": "0x2.4"}})", "news.json: editorial.version: \"0x2.4\" is no version"},
        {R"({"editorial": {"configuration": {"ten": 1}}})",
         "news.json: editorial.configuration.\"ten\": \"ten\" is no 32-bit number"},
        {R"({"editorial": {"configuration": {"10": 1.5}}})",
         "news.json: editorial.configuration.\"10\": must be a whole number"},
        {R"({"editorial": {"articles": [{"id": "a", "name": "A", "color": [0, 0, 2]}]}})",
         "news.json: editorial.articles[0].color[2]: must be a number from 0 to 1"},
        {R"({"editorial": {"articles": [{"id": "a", "name": "A", "color": [0, 0]}]}})",
         "news.json: editorial.articles[0].color: must be three numbers from 0 to 1 (red, green, blue)"},
        {R"({"editorial": {"articles": [{"id": "a", "name": "A", "color": [0, 0, 0]}, {"id": "a", "name": "B", "color": [0, 0, 0]}]}})",
         "news.json: editorial.articles[1].id: \"a\" names an article listed before"},
        {R"({"stories": [{"text": ["abc"]}])",
         "news.json: the top level: not valid JSON: parse error at line 1"},
        {R"({"stories": [{"name": "\xFF"}]})", "news.json: stories[0].name: not valid JSON: parse error"},
        {std::string(257, '[') + std::string(257, ']'), "news.json: [0][0][0]"},
    };
    // StartsWith pins only the beginning of each message, so tails such as the colour list or a
    // parse error's details are left free. The input is printed when a case fails.
    for (const DamagedDocument& each : cases)
        EXPECT_THAT(Rejection(each.json), testing::StartsWith(each.message)) << each.json;
}

// blue reads as colour index 7, and configuration keys written as strings read as int32 keys. The
// table's first cell, a plain flow, reads as one thread, while the second cell has two.
TEST(DocumentFileTest, ASmallDocumentReadsIntoItsDescription) {
    const host::DocumentDescription document = host::ReadDocumentJson(R"({
        "users": [{"name": "Anna", "color": "blue"}],
        "editorial": {"version": "2.4", "configuration": {"10": 1, "6": 0},
                      "articles": [{"id": "front", "name": "Front", "color": [1, 0.5, 0]}]},
        "stories": [{"name": "Lead", "hidden": true, "article": "front", "text": [
            "ab", {"note": {"author": "Anna", "created": "2026-12-01T10:00:00.750Z", "text": "hi"}},
            {"table": {"columns": 1, "cells": [["x"], {"threads": [["y"], ["z"]]}]}}]}]
    })",
                                                                      "small.json");
    ASSERT_EQ(document.users.size(), 1u);
    EXPECT_EQ(document.users[0].colorIndex, 7);
    ASSERT_TRUE(document.editorial);
    EXPECT_EQ(document.editorial->version.major, 2u);
    EXPECT_EQ(document.editorial->version.minor, 4u);
    EXPECT_EQ(document.editorial->configuration, (std::map<int32, int32>{{6, 0}, {10, 1}}));
    ASSERT_EQ(document.stories.size(), 1u);
    const host::StoryDescription& story = document.stories[0];
    EXPECT_TRUE(story.hidden);
    EXPECT_EQ(story.article, "front");
    ASSERT_EQ(story.flow.size(), 3u);
    const auto& note = std::get<host::NoteDescription>(story.flow[1]);
    // The .750 of the created time survives as the milliseconds of the value.
    EXPECT_EQ(note.createdMillis, 1796119200750);
    EXPECT_EQ(note.modifiedMillis, note.createdMillis)
        << "a note without a modification time was not modified";
    const auto& table = *std::get<host::TablePart>(story.flow[2]).table;
    EXPECT_EQ(table.cells.size(), 2u);
    EXPECT_EQ(table.cells[1].threads.size(), 2u);
}

TEST(DocumentFileTest, TheSampleDocumentReads) {
    const host::DocumentDescription document = host::ReadDocumentFile(QLRY_SAMPLE_DOCUMENT);
    EXPECT_EQ(document.stories.size(), 4u);
    EXPECT_TRUE(document.editorial);
}

std::string FileRejection(const std::string& path) {
    try {
        host::ReadDocumentFile(path);
    } catch (const host::DocumentFileError& error) {
        return error.what();
    }
    return "(read)";
}

// The folder name carries the process ID, so concurrent runs do not share files. The large file is
// one byte over kLargestDocumentFile and must be rejected with the size message exactly. A folder
// cannot be read as a document, and a file's faults are named by its path.
TEST(DocumentFileTest, AFileThatCannotBeReadOrIsTooLargeIsNamed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillary-document-file-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string missing = (folder / "missing.json").string();
    const std::string large = (folder / "large.json").string();
    // The temporary stream closes at the end of the statement, so the byte is on disk before
    // resize_file extends the file with zero bytes.
    std::ofstream(large).put('{');
    std::filesystem::resize_file(large, host::kLargestDocumentFile + 1);
    const std::string damaged = (folder / "damaged.json").string();
    std::ofstream(damaged) << R"({"stories": [{"text": [1]}]})";

    EXPECT_THAT(FileRejection(missing), testing::StartsWith(missing + ": cannot be read ("));
    EXPECT_EQ(FileRejection(large), large + ": is larger than the 64 MiB a document may have");
    EXPECT_THAT(FileRejection(folder.string()), testing::StartsWith(folder.string() + ": cannot be read"));
    EXPECT_THAT(FileRejection(damaged),
                testing::StartsWith(damaged + ": stories[0].text[0]: must be a text"));
    // The checks above are EXPECTs, so a failed check does not skip this cleanup.
    std::filesystem::remove_all(folder);
}

} // namespace
