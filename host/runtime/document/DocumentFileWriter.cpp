/*
 * Builds the JSON text of a DocumentDescription in the form ReadDocumentJson reads, so that output
 * can be fed back to the reader. WriteDocumentJson writes the users, the editorial when there is
 * one, and the stories. Each story's flow goes through FlowJson, which calls NoteJson and
 * TableJson, and TableJson calls FlowJson again for the flows inside cells. Values are written as
 * they stand, without the reader's checks.
 */
#include "runtime/document/DocumentFileWriter.h"

#include "runtime/document/DocumentTimes.h"
#include "runtime/document/UserColorPalette.h"
#include "runtime/text/UnicodeConversion.h"

#include <nlohmann/json.hpp>

namespace host {

namespace {

// Keys in the order the format describes them, which is how people write them.
using OrderedJson = nlohmann::ordered_json;

// Declared ahead because TableJson and FlowJson call each other for tables nested in cells.
OrderedJson FlowJson(const Flow& flow);

OrderedJson TableJson(const TableDescription& table) {
    OrderedJson cells = OrderedJson::array();
    for (const CellDescription& cell : table.cells) {
        // A cell of exactly one thread takes the reader's short form, a bare flow array. A cell of
        // zero or several threads is written as {"threads": [...]}.
        if (cell.threads.size() == 1) {
            cells.push_back(FlowJson(cell.threads[0]));
            continue;
        }
        OrderedJson threads = OrderedJson::array();
        for (const Flow& thread : cell.threads)
            threads.push_back(FlowJson(thread));
        cells.push_back({{"threads", std::move(threads)}});
    }
    return {{"columns", table.columns}, {"cells", std::move(cells)}};
}

OrderedJson NoteJson(const NoteDescription& note) {
    OrderedJson made = {{"author", CodePointsToUTF8(note.author)},
                        {"created", FormatUtcTime(note.createdMillis)}};
    if (note.modifiedMillis != note.createdMillis)
        made["modified"] = FormatUtcTime(note.modifiedMillis);
    made["text"] = CodePointsToUTF8(note.text);
    return made;
}

OrderedJson FlowJson(const Flow& flow) {
    OrderedJson parts = OrderedJson::array();
    for (const FlowPart& part : flow) {
        if (const auto* text = std::get_if<std::u32string>(&part))
            parts.push_back(CodePointsToUTF8(*text));
        else if (const auto* note = std::get_if<NoteDescription>(&part))
            parts.push_back({{"note", NoteJson(*note)}});
        else
            parts.push_back({{"table", TableJson(*std::get<TablePart>(part).table)}});
    }
    return parts;
}

OrderedJson EditorialJson(const EditorialDescription& editorial) {
    OrderedJson configuration = OrderedJson::object();
    // Keys become decimal text, the form the reader's Number takes: key 7 is written as "7".
    for (const auto& [key, value] : editorial.configuration)
        configuration[std::to_string(key)] = value;
    OrderedJson articles = OrderedJson::array();
    for (const ArticleDescription& article : editorial.articles)
        articles.push_back({{"id", article.id},
                            {"name", CodePointsToUTF8(article.name)},
                            {"color", {article.color.red, article.color.green, article.color.blue}}});
    // The version is always written as "major.minor", so {2, 4} gives "2.4".
    return {
        {"version", std::to_string(editorial.version.major) + "." + std::to_string(editorial.version.minor)},
        {"configuration", std::move(configuration)},
        {"articles", std::move(articles)}};
}

} // namespace

std::string WriteDocumentJson(const DocumentDescription& document) {
    // Keys are written in the order users, editorial, stories. The reader looks each one up by
    // name, so this order does not change what it reads.
    OrderedJson root = OrderedJson::object();
    OrderedJson users = OrderedJson::array();
    for (const UserDescription& user : document.users)
        users.push_back({{"name", CodePointsToUTF8(user.name)}, {"color", UserColorName(user.colorIndex)}});
    root["users"] = std::move(users);
    if (document.editorial)
        root["editorial"] = EditorialJson(*document.editorial);
    OrderedJson stories = OrderedJson::array();
    for (const StoryDescription& story : document.stories) {
        // A story's name is always written, even when empty; hidden and article are added only
        // when set.
        OrderedJson made = {{"name", story.name}};
        if (story.hidden)
            made["hidden"] = true;
        if (!story.article.empty())
            made["article"] = story.article;
        made["text"] = FlowJson(story.flow);
        stories.push_back(std::move(made));
    }
    root["stories"] = std::move(stories);
    // dump() without an indent gives compact text on one line.
    return root.dump();
}

} // namespace host
