/*
 * Round-trip tests for host::WriteDocumentJson: a description is written, read back with
 * ReadDocumentJson and written again, and both texts must match. Spot checks confirm that the
 * values survive. One input is hand-written to cover unusual content; the other comes from
 * host::MakeNotesDocument.
 */
#include "runtime/document/DocumentFileWriter.h"
#include "runtime/document/DocumentFile.h"
#include "runtime/document/DocumentMaker.h"

#include <gtest/gtest.h>

namespace {

// What the reader makes of the writer's file is the document written: writing it again gives the same
// file, and the parts that the file leaves to defaults come back as they were.
TEST(DocumentFileWriterTest, TheReaderReadsBackWhatWasWritten) {
    // The input is parsed first, so written is the writer's output for a read description. It
    // covers user names differing only in case, which the reader accepts as distinct, plus an
    // escaped quote, a newline and characters beyond the Basic Multilingual Plane. It also has a
    // note with empty text at the earliest year the reader allows, an empty cell, a nested table
    // and an empty story.
    const std::string written = host::WriteDocumentJson(host::ReadDocumentJson(R"({
        "users": [{"name": "Zoë", "color": "pink"}, {"name": "zoë", "color": "red"}],
        "editorial": {"version": "2.14", "configuration": {"10": -1, "6": 0},
                      "articles": [{"id": "front", "name": "Front \"page\"", "color": [1, 0.25, 0]}]},
        "stories": [
            {"name": "Lead", "hidden": true, "article": "front", "text": [
                "a\nb", {"note": {"author": "Zoë", "created": "2026-12-01T10:00:00.750Z",
                                  "modified": "2026-12-02T00:00:00Z", "text": "ünïcode 😀"}},
                {"table": {"columns": 2, "cells": [
                    [], {"threads": [["y", {"note": {"author": "x", "created": "1601-01-01T00:00:00Z", "text": ""}}], ["z"]]},
                    [{"table": {"columns": 1, "cells": [["deep"]]}}], ["w"]]}}]},
            {"text": []}]
    })",
                                                                               "all.json"));
    const host::DocumentDescription read = host::ReadDocumentJson(written, "written.json");
    // Writing what was read gives the same text, so the output is stable across one read and
    // write.
    EXPECT_EQ(host::WriteDocumentJson(read), written);

    ASSERT_EQ(read.stories.size(), 2u);
    EXPECT_TRUE(read.stories[0].hidden);
    // The second story had no hidden key and reads back as false.
    EXPECT_FALSE(read.stories[1].hidden);
    const auto& note = std::get<host::NoteDescription>(read.stories[0].flow[1]);
    EXPECT_EQ(note.createdMillis, 1796119200750);
    EXPECT_EQ(note.modifiedMillis, 1796169600000);
    EXPECT_EQ(note.text, U"ünïcode 😀");
    const auto& table = *std::get<host::TablePart>(read.stories[0].flow[2]).table;
    ASSERT_EQ(table.cells.size(), 4u);
    // The empty cell [] reads back as a single empty thread.
    EXPECT_EQ(table.cells[0].threads.size(), 1u);
    EXPECT_EQ(table.cells[1].threads.size(), 2u);
    const auto& cellNote = std::get<host::NoteDescription>(table.cells[1].threads[0][1]);
    EXPECT_EQ(cellNote.modifiedMillis, cellNote.createdMillis) << "a note never changed is written so";
    EXPECT_EQ(read.users[1].colorIndex, 1);
}

// 30 notes over 3 stories with 14 authors. The last story's part 19 holds note 29, whose text and
// modification time must come back as generated.
TEST(DocumentFileWriterTest, AGeneratedDocumentReadsAsItWasMade) {
    host::GeneratedNotes wanted;
    wanted.notes = 30;
    wanted.stories = 3;
    wanted.authors = 14;
    const host::DocumentDescription made = host::MakeNotesDocument(wanted);
    const std::string written = host::WriteDocumentJson(made);
    const host::DocumentDescription read = host::ReadDocumentJson(written, "generated.json");
    EXPECT_EQ(host::WriteDocumentJson(read), written);
    ASSERT_EQ(read.users.size(), 14u);
    EXPECT_EQ(read.users[13].colorIndex, made.users[13].colorIndex) << "the palette's colours in turn";
    const auto& last = std::get<host::NoteDescription>(read.stories[2].flow[19]);
    EXPECT_EQ(last.text, U"Note 29: " + std::u32string(40, U'x'));
    EXPECT_EQ(last.modifiedMillis, std::get<host::NoteDescription>(made.stories[2].flow[19]).modifiedMillis);
}

} // namespace
