#pragma once

#include "runtime/session/PlugInRecords.h"
#include "sdk/graphics/PMRGBColor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// What a document holds, as plain values: what the document file describes (DocumentFile) and what
// tests and benchmarks make in memory (DocumentMaker). Documents::Open builds a live document from it.

// A note anchored inline. Times are milliseconds since 1970-01-01 00:00 UTC; the note keeps them as
// they are, its INoteData answers them to the whole second.
struct NoteDescription {
    std::u32string author;
    int64 createdMillis = 0;
    int64 modifiedMillis = 0;
    std::u32string text;
};

struct TableDescription;
// A table anchored inline; shared so that descriptions copy cheaply.
struct TablePart {
    std::shared_ptr<const TableDescription> table;
};

// A text flow: runs of text with notes and tables anchored between them.
using FlowPart = std::variant<std::u32string, NoteDescription, TablePart>;
using Flow = std::vector<FlowPart>;

// A cell's text threads (usually one).
struct CellDescription {
    std::vector<Flow> threads;
};

// A table of rows x columns cells, given in the model's order: rows from the top, each from the left.
struct TableDescription {
    int32 columns = 1;
    std::vector<CellDescription> cells;
};

struct StoryDescription {
    std::string name;
    // The story test of the notes' story filter answers true for it.
    bool hidden = false;
    // The editorial article it is assigned to (ArticleDescription::id); empty for none.
    std::string article;
    Flow flow;
};

// A user of the document: an author of that exact name gets the colour (an index of the session's user
// colours, 1 and up; see UserColorPalette).
struct UserDescription {
    std::u32string name;
    int32 colorIndex = 1;
};

struct ArticleDescription {
    std::string id;
    std::u32string name;
    PMRGBColor color;
};

// The editorial system as the document sees it: while such a document is open the host reports the
// editorial plug-in present and loaded, with this version and configuration.
struct EditorialDescription {
    PlugInVersion version{1, 0};
    std::map<int32, int32> configuration;
    std::vector<ArticleDescription> articles;
};

struct DocumentDescription {
    std::vector<UserDescription> users;
    std::vector<StoryDescription> stories;
    std::optional<EditorialDescription> editorial;
};

} // namespace host
