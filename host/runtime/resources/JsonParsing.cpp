#include "runtime/resources/JsonParsing.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace host::json_reading {

namespace {

// A member name as the reader writes places: the format's own names bare (bossClasses, width), table
// keys quoted (strings."0x81C20diCount", icons."1").
std::string MemberStep(const std::string& name) {
    const bool bare = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char each) {
        return std::isalpha(each) != 0;
    });
    return bare ? name : "\"" + name + "\"";
}

// The library's text without its own label ("[json.exception.parse_error.101] ").
std::string LibraryText(const Json::exception& error) {
    std::string text = error.what();
    const std::size_t labelEnd = text.find("] ");
    if (text.starts_with("[json.exception.") && labelEnd != std::string::npos)
        text.erase(0, labelEnd + 2);
    return text;
}

// "line 3, column 14" as the library counts them: where the byte offset lies in the text.
std::string LineAndColumn(const std::string& text, std::size_t byte) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(byte, text.size()));
    const auto lineStart = std::find(std::make_reverse_iterator(end), text.rend(), '\n').base();
    return "line " + std::to_string(std::count(text.begin(), end, '\n') + 1) + ", column " +
           std::to_string(end - lineStart);
}

// Builds the document from the parser's events, without recursion, and keeps the way down to the value
// being read so that a failure names its place.
class PlacedDocumentBuilder {
public:
    PlacedDocumentBuilder(const std::string& text, Json& root) : mText(text), mRoot(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        mOpen.back().key = std::move(name);
        mOpen.back().keyed = true;
        return true;
    }

    bool parse_error(std::size_t byte, const std::string&, const Json::exception& error) {
        // A syntax error's text has its line and column; the others (a number out of range) have none.
        const bool located = dynamic_cast<const Json::parse_error*>(&error) != nullptr;
        Fail(Place(),
             "not valid JSON: " + LibraryText(error) + (located ? "" : " at " + LineAndColumn(mText, byte)));
    }

private:
    // An array or object whose end has not come yet; an object's key names the member being read.
    struct OpenValue {
        Json* value;
        std::string key;
        bool keyed = false;
    };

    // The value goes where the parser is: the root, the end of the open array or the member of the key.
    // Containers are held by pointer while open: nothing is added beside them until they close.
    Json& Add(Json value) {
        if (mOpen.empty()) {
            mRoot = std::move(value);
            return mRoot;
        }
        OpenValue& owner = mOpen.back();
        if (owner.value->is_array()) {
            owner.value->push_back(std::move(value));
            return owner.value->back();
        }
        return (*owner.value)[owner.key] = std::move(value);
    }

    bool Put(Json value) {
        Add(std::move(value));
        return Completed();
    }

    // The value just read is whole: its owner reads no member any more until the next key.
    bool Completed() {
        if (!mOpen.empty())
            mOpen.back().keyed = false;
        return true;
    }

    bool Open(Json empty) {
        if (mOpen.size() == kDeepestNesting)
            Fail(Place(),
                 "arrays and objects nest deeper than " + std::to_string(kDeepestNesting) + " levels");
        mOpen.push_back({&Add(std::move(empty)), {}, false});
        return true;
    }

    bool Close() {
        mOpen.pop_back();
        return Completed();
    }

    // bossClasses[0].interfaces[1].impl: every open array names the element being read (the last one
    // while it is open, else the next), every object the member whose key was read.
    std::string Place() const {
        std::string place;
        for (std::size_t i = 0; i < mOpen.size(); ++i) {
            const OpenValue& each = mOpen[i];
            const bool elementOpen = i + 1 < mOpen.size();
            if (each.value->is_array())
                place += "[" + std::to_string(each.value->size() - (elementOpen ? 1 : 0)) + "]";
            else if (each.keyed)
                place += (place.empty() ? "" : ".") + MemberStep(each.key);
        }
        return place.empty() ? "the top level" : place;
    }

    const std::string& mText;
    Json& mRoot;
    std::vector<OpenValue> mOpen;
};

} // namespace

Json ParseJson(const std::string& text) {
    Json root;
    PlacedDocumentBuilder builder(text, root);
    Json::sax_parse(text, &builder);
    return root;
}

} // namespace host::json_reading
