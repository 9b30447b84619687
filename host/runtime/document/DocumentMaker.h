#pragma once

#include "runtime/document/DocumentDescription.h"

namespace host {

// A large document made in memory, for benchmarks and tests: `notes` notes spread over `stories`
// stories in turn (note n in story n % stories), each between two runs of text. Note n is written by
// "Author <n % authors>" (all of them users, in the palette's colours in turn), created at
// firstMillis + n seconds and modified in minute n % distinctMinutes after firstMillis (at second
// n % 60 of it), with the text "Note <n>: " and `textLength` letters more.
// The distinct minutes of notes changed over a month, as quillary-make-document spreads them.
inline constexpr int32 kMinutesOfAMonth = 30 * 24 * 60;

struct GeneratedNotes {
    int32 notes = 1000;
    int32 stories = 20;
    int32 authors = 10;
    int32 distinctMinutes = 1000;
    int32 textLength = 40;
    int64 firstMillis = 1796119200000; // 2026-12-01T10:00:00Z
};

DocumentDescription MakeNotesDocument(const GeneratedNotes& notes);

} // namespace host
