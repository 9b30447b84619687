/*
 * Turns the JSON text of a document into a DocumentDescription, checking each value as it is read
 * and stopping at the first fault. ReadDocumentFile checks the file and reads it whole.
 * ReadDocumentJson parses the text and hands the root to a fresh Reader. The Reader walks the tree
 * from the top: editorial, users, stories, and within each story a flow of text, notes and tables,
 * which recurses through table cells. Its two sets collect user names and article ids as they are
 * read, so duplicates are refused and stories may only name listed articles. Every fault leaves as
 * one DocumentFileError naming the file and the JSON path.
 */
#include "runtime/document/DocumentFile.h"

#include "runtime/document/DocumentTimes.h"
#include "runtime/document/UserColorPalette.h"
#include "runtime/resources/JsonParsing.h"
#include "runtime/text/UnicodeConversion.h"
#include "sdk/text/TextChars.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace host {

namespace {

using namespace json_reading;

// Decodes the text value from UTF-8 into code points; it is used wherever the value may hold any
// character.
std::u32string Unicode(const Json& value, const Place& where) {
    return UTF8ToCodePoints(Text(value, where));
}

// Text of the document: the host's own anchor characters may not appear in it.
std::u32string DocumentText(const Json& value, const Place& where) {
    std::u32string text = Unicode(value, where);
    // The first anchor character found ends the read, and the message names which of the two it
    // is.
    for (char32_t each : text) {
        if (TextChar::IsK2SpecificChar(each))
            Fail(where, "holds the character U+" +
                            std::string(each == kTextChar_ObjectAnchor ? "E000" : "E001") +
                            ", which the host keeps for the anchors of notes and tables");
    }
    return text;
}

// "2.4": two whole numbers of up to nine digits.
PlugInVersion Version(const std::string& text, const Place& where) {
    // The first dot splits the parts. So "2.4.1" fails, because "4.1" is not a run of digits,
    // while "02.4" passes as {2, 4}.
    const std::size_t dot = text.find('.');
    // At most nine digits keep each part below one billion, so std::stoul cannot overflow and the
    // cast to uint32 keeps the whole value.
    const auto digits = [](const std::string& part) {
        return !part.empty() && part.size() <= 9 &&
               std::all_of(part.begin(), part.end(), [](char each) { return each >= '0' && each <= '9'; });
    };
    if (dot == std::string::npos || !digits(text.substr(0, dot)) || !digits(text.substr(dot + 1)))
        Fail(where, "\"" + text + "\" is no version (write \"2.4\")");
    return {static_cast<uint32>(std::stoul(text.substr(0, dot))),
            static_cast<uint32>(std::stoul(text.substr(dot + 1)))};
}

int64 Time(const Json& value, const Place& where) {
    const std::string& text = Text(value, where);
    // ParseUtcTime gives nothing for any malformed or out-of-range time, and the failure message
    // then shows the expected form.
    const std::optional<int64> millis = ParseUtcTime(text);
    if (!millis)
        Fail(where,
             "\"" + text + "\" is no time in UTC of the years 1601 to 9999 (write \"2026-12-01T10:15:07Z\")");
    return *millis;
}

// One Reader reads one document. Otherwise mUsers and mArticles would carry names over from an
// earlier document and refuse them as duplicates.
class Reader {
public:
    DocumentDescription Read(const Json& root) {
        // Every key is optional, and ExpectKeys refuses any other key. So "{}" gives a document
        // with no users, no stories and no editorial.
        ExpectKeys(root, "the top level", {"users", "stories", "editorial"});
        DocumentDescription document;
        // The editorial is read before the stories whatever their order in the text, because Story
        // checks each article name against mArticles, which only Article fills.
        if (root.contains("editorial"))
            document.editorial = Editorial(root["editorial"], "editorial");
        if (root.contains("users")) {
            const Json& users = root["users"];
            document.users.reserve(users.size());
            EachElement(users, "users", [&](const Json& user, const Place& where) {
                document.users.push_back(User(user, where));
            });
        }
        if (root.contains("stories")) {
            const Json& stories = root["stories"];
            document.stories.reserve(stories.size());
            EachElement(stories, "stories", [&](const Json& story, const Place& where) {
                document.stories.push_back(Story(story, where));
            });
        }
        return document;
    }

private:
    UserDescription User(const Json& user, const Place& where) {
        ExpectKeys(user, where, {"name", "color"});
        UserDescription made;
        const Place name = where.Member("name");
        made.name = Unicode(Member(user, where, "name"), name);
        if (made.name.empty())
            Fail(name, "must not be empty");
        // insert reports false for a name already in mUsers. A second user with the same name
        // therefore fails at its own place, while the first stands.
        if (!mUsers.insert(made.name).second)
            Fail(name, "names a user listed before");
        const Place colorPlace = where.Member("color");
        const std::string& color = Text(Member(user, where, "color"), colorPlace);
        // The colour is given by name and stored as its palette index; an unknown name fails with
        // a list of the names there are.
        const std::optional<int32> index = UserColorNamed(color);
        if (!index)
            Fail(colorPlace, "\"" + color + "\" is no user colour (" + UserColorNames() + ")");
        made.colorIndex = *index;
        return made;
    }

    EditorialDescription Editorial(const Json& editorial, const Place& where) {
        ExpectKeys(editorial, where, {"version", "configuration", "articles"});
        EditorialDescription made;
        if (editorial.contains("version")) {
            const Place version = where.Member("version");
            made.version = Version(Text(editorial["version"], version), version);
        }
        if (editorial.contains("configuration")) {
            const Json& configuration = editorial["configuration"];
            const Place configurationPlace = where.Member("configuration");
            if (!configuration.is_object())
                Fail(configurationPlace, "must be an object");
            for (const auto& [key, value] : configuration.items()) {
                // The place is built as configuration."<key>" so that the error shows the key as
                // it was written.
                const std::string place = configurationPlace.Words() + ".\"" + key + "\"";
                // Keys are numbers written as text. Number reads each as uint32, and the check
                // keeps it within int32, so "2147483648" fails. The value may be any int32.
                const uint32 number = Number(key, place);
                if (number > 0x7FFFFFFF)
                    Fail(place, "\"" + key + "\" is no configuration key (0 to 2147483647)");
                made.configuration[static_cast<int32>(number)] = Integer(
                    value, place, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max());
            }
        }
        if (editorial.contains("articles"))
            EachElement(
                editorial["articles"], where.Member("articles"),
                [&](const Json& article, const Place& at) { made.articles.push_back(Article(article, at)); });
        return made;
    }

    ArticleDescription Article(const Json& article, const Place& where) {
        ExpectKeys(article, where, {"id", "name", "color"});
        ArticleDescription made;
        const Place id = where.Member("id");
        made.id = Text(Member(article, where, "id"), id);
        // Ids must be non-empty and unique in the document. They stay narrow text, unlike names,
        // and are compared byte for byte in mArticles.
        if (made.id.empty())
            Fail(id, "must not be empty");
        if (!mArticles.insert(made.id).second)
            Fail(id, "\"" + made.id + "\" names an article listed before");
        made.name = Unicode(Member(article, where, "name"), where.Member("name"));
        const Json& color = Member(article, where, "color");
        const Place colorPlace = where.Member("color");
        // Exactly three numbers are allowed: [1, 0.5, 0] is red 1, green 0.5, blue 0. A fourth
        // number, or a value such as 1.2, fails.
        if (!color.is_array() || color.size() != 3)
            Fail(colorPlace, "must be three numbers from 0 to 1 (red, green, blue)");
        // Pointers to the three components let one loop check and store them in the order red,
        // green, blue.
        PMReal* components[] = {&made.color.red, &made.color.green, &made.color.blue};
        for (std::size_t i = 0; i < 3; ++i) {
            const Place place = colorPlace.Element(i);
            const double value = Real(color[i], place);
            if (value < 0.0 || value > 1.0)
                Fail(place, "must be a number from 0 to 1");
            *components[i] = value;
        }
        return made;
    }

    StoryDescription Story(const Json& story, const Place& where) {
        ExpectKeys(story, where, {"name", "hidden", "article", "text"});
        StoryDescription made;
        // Name, hidden flag, article and text are all optional; a story without "text" keeps an
        // empty flow.
        if (story.contains("name"))
            made.name = Text(story["name"], where.Member("name"));
        if (story.contains("hidden"))
            made.hidden = Flag(story["hidden"], where.Member("hidden"));
        if (story.contains("article")) {
            const Place article = where.Member("article");
            made.article = Text(story["article"], article);
            // The article must be an id from editorial.articles, so a story that names any article
            // fails when the document has no editorial.
            if (!mArticles.contains(made.article))
                Fail(article, "\"" + made.article + "\" is no article of the editorial section");
        }
        if (story.contains("text"))
            made.flow = Flow(story["text"], where.Member("text"));
        return made;
    }

    host::Flow Flow(const Json& flow, const Place& where) {
        host::Flow made;
        if (flow.is_array())
            made.reserve(flow.size());
        EachElement(flow, where, [&](const Json& part, const Place& at) {
            if (part.is_string()) {
                made.emplace_back(DocumentText(part, at));
                return;
            }
            // A part that is not text must be an object with exactly one key, "note" or "table".
            // For {"note": {...}, "x": 1} the size is two, both finds yield end(), and the part
            // fails.
            const auto note = part.is_object() && part.size() == 1 ? part.find("note") : part.end();
            const auto table = part.is_object() && part.size() == 1 ? part.find("table") : part.end();
            if (note != part.end())
                made.emplace_back(Note(*note, at.Member("note")));
            else if (table != part.end())
                made.emplace_back(
                    TablePart{std::make_shared<TableDescription>(Table(*table, at.Member("table")))});
            else
                Fail(at, "must be a text, {\"note\": {...}} or {\"table\": {...}}");
        });
        return made;
    }

    NoteDescription Note(const Json& note, const Place& where) {
        ExpectKeys(note, where, {"author", "created", "modified", "text"});
        NoteDescription made;
        made.author = Unicode(Member(note, where, "author"), where.Member("author"));
        made.createdMillis = Time(Member(note, where, "created"), where.Member("created"));
        // A missing "modified" takes the creation time. The writer leaves out exactly that case,
        // so a note written and read again keeps both times.
        const auto modified = note.find("modified");
        made.modifiedMillis =
            modified != note.end() ? Time(*modified, where.Member("modified")) : made.createdMillis;
        made.text = DocumentText(Member(note, where, "text"), where.Member("text"));
        return made;
    }

    TableDescription Table(const Json& table, const Place& where) {
        ExpectKeys(table, where, {"columns", "cells"});
        TableDescription made;
        // A table has from 1 to 1000 columns; Integer fails outside that range.
        made.columns = Integer(Member(table, where, "columns"), where.Member("columns"), 1, 1000);
        const Json& cells = Member(table, where, "cells");
        const Place cellsPlace = where.Member("cells");
        EachElement(cells, cellsPlace,
                    [&](const Json& cell, const Place& at) { made.cells.push_back(Cell(cell, at)); });
        // Cells must fill whole rows, and there must be at least one. With 3 columns, 6 cells make
        // two rows, while 7 cells or none fail.
        if (made.cells.empty() || made.cells.size() % static_cast<std::size_t>(made.columns) != 0)
            Fail(cellsPlace, "must fill whole rows of " + std::to_string(made.columns) + " cells (it has " +
                                 std::to_string(made.cells.size()) + ")");
        return made;
    }

    CellDescription Cell(const Json& cell, const Place& where) {
        CellDescription made;
        // A bare array is the short form of a cell with one thread. The object form lists its
        // threads and needs at least one.
        if (cell.is_array()) {
            made.threads.push_back(Flow(cell, where));
            return made;
        }
        if (!cell.is_object())
            Fail(where, "must be a text flow [...] or {\"threads\": [[...], ...]}");
        ExpectKeys(cell, where, {"threads"});
        const Place threads = where.Member("threads");
        EachElement(Member(cell, where, "threads"), threads,
                    [&](const Json& thread, const Place& at) { made.threads.push_back(Flow(thread, at)); });
        if (made.threads.empty())
            Fail(threads, "must hold at least one thread");
        return made;
    }

    // Names of users and ids of articles read so far in this document; they only grow while it is
    // read.
    std::set<std::u32string> mUsers;
    std::set<std::string> mArticles;
};

} // namespace

DocumentDescription ReadDocumentJson(const std::string& text, const std::string& name) {
    try {
        // A fresh Reader per call starts with empty sets of names and ids.
        return Reader().Read(ParseJson(text));
    } catch (const ReadingError& error) {
        // The Reader's own errors carry the JSON path, giving "<name>: <path>: <fault>".
        throw DocumentFileError(name + ": " + error.Where() + ": " + error.What());
    } catch (const Json::exception& error) {
        // Every value's type is checked before it is read; should a check be missing, the library's
        // error still leaves as the reader's own.
        throw DocumentFileError(name + ": " + error.what());
    }
}

DocumentDescription ReadDocumentFile(const std::string& path) {
    std::error_code error;
    // The error_code forms of status and file_size report failures without throwing, so each
    // failure becomes a DocumentFileError.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        throw DocumentFileError(path + ": cannot be read (" + error.message() + ")");
    // A directory or other non-regular path is refused before its size is asked for.
    if (!std::filesystem::is_regular_file(status))
        throw DocumentFileError(path + ": cannot be read (it is no file)");
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        throw DocumentFileError(path + ": cannot be read (" + error.message() + ")");
    // The limit is checked before any buffer is allocated. The message gives it in MiB:
    // kLargestDocumentFile >> 20 is 64.
    if (size > kLargestDocumentFile)
        throw DocumentFileError(path + ": is larger than the " + std::to_string(kLargestDocumentFile >> 20) +
                                " MiB a document may have");
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    // The file is read in binary, so line ends are not translated and exactly size bytes are
    // expected. A shorter read, as when the file shrinks after file_size, fails.
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size)))
        throw DocumentFileError(path + ": cannot be read");
    // The path names the document in every error that follows.
    return ReadDocumentJson(text, path);
}

} // namespace host
