/*
 * Builds a large DocumentDescription in memory from the counts in GeneratedNotes. It adds users
 * first, then stories, then notes; each note is appended to one story's flow with a run of text
 * after it.
 */
#include "runtime/document/DocumentMaker.h"

#include "runtime/document/UserColorPalette.h"

#include <algorithm>

namespace host {

namespace {

// Each char becomes one code point, which matches UTF-8 only for ASCII text such as the fixed
// labels used here.
std::u32string Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

} // namespace

DocumentDescription MakeNotesDocument(const GeneratedNotes& wanted) {
    DocumentDescription document;
    // Counts below 1 are raised to 1, so the modulo by authors, stories and minutes never divides
    // by zero.
    const int32 authors = std::max(wanted.authors, 1);
    for (int32 i = 0; i < authors; ++i)
        document.users.push_back({Ascii("Author " + std::to_string(i)), 1 + i % (UserColorCount() - 1)});
    const int32 stories = std::max(wanted.stories, 1);
    for (int32 i = 0; i < stories; ++i)
        document.stories.push_back(
            {"Story " + std::to_string(i), false, {}, {Ascii("Text of story " + std::to_string(i) + ".")}});
    const std::u32string letters(static_cast<std::size_t>(std::max(wanted.textLength, 0)), U'x');
    const int32 minutes = std::max(wanted.distinctMinutes, 1);
    for (int32 n = 0; n < wanted.notes; ++n) {
        NoteDescription note;
        note.author = document.users[static_cast<std::size_t>(n % authors)].name;
        note.createdMillis = wanted.firstMillis + int64{n} * 1000;
        // With 1000 distinct minutes, note 1061 is modified 61 minutes and 41 seconds after
        // firstMillis.
        note.modifiedMillis = wanted.firstMillis + int64{n % minutes} * 60000 + int64{n % 60} * 1000;
        note.text = Ascii("Note " + std::to_string(n) + ": ") + letters;
        Flow& flow = document.stories[static_cast<std::size_t>(n % stories)].flow;
        flow.emplace_back(std::move(note));
        flow.emplace_back(Ascii(" and more text "));
    }
    return document;
}

} // namespace host
